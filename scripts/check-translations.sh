#!/usr/bin/env bash
# The translation catalogues are complete and match the code: every text in the code has an
# entry (lupdate run afresh changes nothing), no entry is unfinished or empty, and every context
# the code looks texts up in is one lupdate found (a misread context would leave texts English).
set -euo pipefail
cd "$(dirname "$0")/.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0

scripts/update-translations.sh "$scratch" > "$scratch/lupdate.log"
if grep -v "lacks Q_OBJECT macro" "$scratch/lupdate.log" | grep -q .; then
    echo "lupdate warns:"; cat "$scratch/lupdate.log"; status=1
fi
for ts in translations/zadud_*.ts; do
    if ! diff -u "$ts" "$scratch/$(basename "$ts")"; then
        echo "$ts does not match the texts in the code: run scripts/update-translations.sh"
        status=1
    fi
    if grep -n 'type="unfinished"\|<translation></translation>\|<translation/>' "$ts"; then
        echo "$ts has unfinished or empty translations (above)"
        status=1
    fi
done

# The contexts the code names (TextCatalogue and QT_TRANSLATE_NOOP) against the catalogue's.
grep -rhoE 'TextCatalogue( tr)?\([^"]*"[^"]*"\)|QT_TRANSLATE_NOOP\("[^"]*"' src app |
    grep -oE '"[^"]*"' | tr -d '"' | sort -u > "$scratch/code-contexts"
grep -o '<name>[^<]*</name>' translations/zadud_de.ts | sed 's/<[^>]*>//g' | sort -u \
    > "$scratch/catalogue-contexts"
if ! diff -u "$scratch/catalogue-contexts" "$scratch/code-contexts"; then
    echo "The code looks texts up in contexts lupdate does not see (or the reverse), above."
    status=1
fi
[ $status -eq 0 ] && echo "translations: $(ls translations/zadud_*.ts | wc -l) catalogues complete"
exit $status
