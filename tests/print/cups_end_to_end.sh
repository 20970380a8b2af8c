#!/usr/bin/env bash
# Prints a protocol through the real print path: a CUPS spooler of the test's own (its own
# configuration, spool and socket in a temporary folder, stopped afterwards; a spooler of the
# system is left alone) with a cups-pdf queue, then runs the test program against it.
# Usage: cups_end_to_end.sh TEST_PROGRAM. Exit 77 (skipped) when no spooler can be started.
set -uo pipefail
test_program=$1
queue=ZaDudTest$$
skip() { echo "SKIPPED: $*"; exit 77; }

if ! command -v cupsd >/dev/null || ! command -v lpadmin >/dev/null ||
   [ ! -x /usr/lib/cups/backend/cups-pdf ] || ! command -v pdftocairo >/dev/null; then
    if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
        echo "Installing CUPS, its PDF printer and poppler's converters"
        packages=(cups printer-driver-cups-pdf poppler-utils)
        export DEBIAN_FRONTEND=noninteractive
        { apt-get install -y -qq --no-install-recommends "${packages[@]}" ||
          { apt-get update -qq && apt-get install -y -qq --no-install-recommends "${packages[@]}"; }
        } >/dev/null 2>&1 ||
            skip "CUPS and cups-pdf cannot be installed"
    else
        skip "CUPS with cups-pdf is not installed (scripts/install-deps.sh installs it)"
    fi
fi
[ "$(id -u)" -eq 0 ] || skip "the test spooler needs root (the cups-pdf backend runs as root)"

dir=$(mktemp -d /tmp/zadud-cups.XXXXXX)
chmod 755 "$dir"
mkdir -p "$dir"/{spool,cache,state,tmp,out}
chmod 1777 "$dir/tmp" "$dir/out"
cupsd_pid=""
pdf_conf=/etc/cups/cups-pdf-$queue.conf
cleanup() {
    if [ -n "$cupsd_pid" ]; then
        kill "$cupsd_pid" 2>/dev/null
        wait "$cupsd_pid" 2>/dev/null
    fi
    rm -f "$pdf_conf"
    rm -rf "$dir"
}
trap cleanup EXIT

cat >"$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$dir/cups-files.conf" <<CONF
ServerRoot $dir
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
ErrorLog $dir/error_log
AccessLog $dir/access_log
PageLog $dir/page_log
FileDevice No
CONF
# The queue's own output folder (cups-pdf reads a per-queue file beside its main one).
cat >"$pdf_conf" <<CONF
Out $dir/out
Spool $dir/cups-pdf-spool
Log $dir
AnonDirName $dir/out
LogType 1
CONF

cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" &
cupsd_pid=$!
for _ in $(seq 50); do
    [ -S "$dir/cups.sock" ] && break
    kill -0 "$cupsd_pid" 2>/dev/null || break
    sleep 0.2
done
if [ ! -S "$dir/cups.sock" ]; then
    cat "$dir/error_log" 2>/dev/null
    skip "the CUPS spooler could not be started on this machine"
fi
export CUPS_SERVER=$dir/cups.sock
# cups-pdf takes the configuration named after the part of the device URI behind "cups-pdf:/";
# poppler's converter keeps the texts of the PDF through the PostScript step.
lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd \
    -o pdftops-renderer-default=pdftocairo ||
    skip "the cups-pdf queue could not be set up"

ZADUD_TEST_PRINTER=$queue ZADUD_TEST_PRINTER_OUTPUT=$dir/out QT_QPA_PLATFORM=offscreen \
    "$test_program"
status=$?
[ $status -eq 0 ] || { echo "--- spooler log"; cat "$dir/error_log" 2>/dev/null; }
exit $status
