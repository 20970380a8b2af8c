#!/usr/bin/env bash
# Brings the translation catalogues (translations/zadud_*.ts) up to date with the texts in the
# code: new texts are added unfinished, texts gone from the code are removed. Give a folder to
# write updated copies there instead (the check does so), or --add CODE to start the catalogue of
# a new language, every entry unfinished.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || scripts/install-deps.sh
if [ "${1:-}" = "--add" ]; then
    code=${2:?--add takes a two-letter language code}
    new=translations/zadud_$code.ts
    [ -e "$new" ] || printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="%s" sourcelanguage="en"/>\n' "$code" > "$new"
    set --
fi
out=${1:-translations}
mkdir -p "$out"
for ts in translations/zadud_*.ts; do
    [ "$out" = translations ] || cp "$ts" "$out/"
    # Each catalogue's language is in its file name: zadud_<code>.ts.
    code=$(basename "$ts" .ts)
    code=${code#zadud_}
    "$lupdate" -silent -locations none -no-obsolete -source-language en -target-language "$code" \
        src app -ts "$out/$(basename "$ts")" 2>&1 | grep -v "lacks Q_OBJECT macro" || true
done
