#!/usr/bin/env bash
# Installs what building, testing and running need, from Debian's packages, when it is missing.
set -euo pipefail

# qt6-translations-l10n: Qt's own German, French and Italian texts (standard buttons, file
# dialogs); qt6-tools-dev and qt6-l10n-tools: the translation catalogues (lupdate, lrelease);
# fonts-liberation2: the protocol's Arial widths (Liberation Sans); poppler-utils, cups and
# printer-driver-cups-pdf: the PDF checks and the print test's own spooler with a PDF printer;
# appstream, dpkg-dev and file: checking and building the Debian package; clang with
# libclang-rt-14-dev (libFuzzer and the sanitizers' runtime): the fuzz targets; clang-format: the
# formatting check; the Qt SQL drivers for the test history's SQLite file and its team server, and
# PostgreSQL itself for the tests that start a private server; libssl-dev: SHA-256 for the test
# history's versions.
packages=(cmake ninja-build g++ qt6-base-dev qt6-serialport-dev libgl-dev fonts-dejavu-core
          qt6-translations-l10n qt6-tools-dev qt6-l10n-tools fonts-liberation2 poppler-utils cups printer-driver-cups-pdf
          appstream dpkg-dev file clang libclang-rt-14-dev clang-format libqt6sql6-sqlite
          libqt6sql6-psql postgresql postgresql-common libssl-dev)
if [ "${1:-}" = "--run" ]; then
    # To show the program on a machine without a display.
    packages+=(xvfb xauth)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
