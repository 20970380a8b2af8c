#!/usr/bin/env bash
# Builds the Debian package in the build folder and checks what it carries: the programs, the
# desktop entry, icon and AppStream metadata (validated offline), the firmware folder, the
# version the programs print, the dependencies and the serial-port note.
# Usage: scripts/check-package.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${BUILD_DIR:-build}}
fail() { echo "check-package: $*" >&2; exit 1; }

appstreamcli validate --no-net packaging/zadud.metainfo.xml >/dev/null ||
    fail "AppStream metadata does not validate: appstreamcli validate --no-net packaging/zadud.metainfo.xml"

cmake --build "$build" --target zadud zadud-cli vozaze-sim >/dev/null
version=$("$build/app/zadud-cli/zadud-cli" --version)
[ "$("$build/app/zadud/zadud" --version)" = "$version" ] || fail "zadud and zadud-cli differ in version"

rm -f "$build"/zadud_*.deb
log=$(cd "$build" && cpack -G DEB 2>&1) || { echo "$log" >&2; fail "cpack -G DEB failed"; }
deb=$(ls "$build"/zadud_*.deb)

[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is not $version"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/zadud ./usr/bin/zadud-cli ./usr/bin/vozaze-sim \
            ./usr/share/applications/zadud.desktop \
            ./usr/share/icons/hicolor/scalable/apps/zadud.svg \
            ./usr/share/metainfo/io.github.zadud.ZaDud.metainfo.xml \
            ./usr/share/zadud/firmware/ ./usr/share/zadud/firmware/README; do
    grep -qxF "$path" <<<"$contents" || fail "package lacks $path"
done
[ "$(grep -c '^\./usr/share/zadud/firmware/.' <<<"$contents")" = 1 ] ||
    fail "the firmware folder should hold only its README"

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6serialport6 libqt6printsupport6 \
               libqt6sql6-sqlite qt6-qpa-plugins qt6-translations-l10n fonts-liberation2; do
    grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "package does not depend on $package"
done
dpkg-deb -f "$deb" Description | grep -q dialout || fail "description lacks the dialout note"

echo "check-package: $(basename "$deb") carries version $version, its files and dependencies"
