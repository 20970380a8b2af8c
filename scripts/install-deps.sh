#!/usr/bin/env bash
# Installs what building, testing and running need, from Debian's packages, when it is missing.
set -euo pipefail

# qt6-translations-l10n: Qt's own German texts (standard buttons, file dialogs);
# fonts-liberation2: the fonts of the printed protocol; appstream, dpkg-dev and file: checking
# and building the Debian package.
packages=(cmake ninja-build g++ qt6-base-dev qt6-serialport-dev libgl-dev fonts-dejavu-core
          qt6-translations-l10n fonts-liberation2 appstream dpkg-dev file)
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
