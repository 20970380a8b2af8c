#!/usr/bin/env bash
# Makes the README's pictures of the main, options and remote-control windows anew, offscreen,
# with the program talking to the instrument simulator: docs/main-window.png, docs/options.png,
# docs/remote-control.png. Run it whenever one of these windows changes. It also makes the
# pictures of the assessment in the remote-control window (remote_left.png, remote_right.png,
# limits_dialog_de.png, with the profile files they show) in FOLDER (default build/screenshots).
# Usage: scripts/screenshots.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=${BUILD_DIR:-build}
assessment=${1:-$build/screenshots}
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target zadud-screenshots
mkdir -p docs "$assessment"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$(mktemp -d) \
    "$build/app/zadud-screenshots/zadud-screenshots" docs 2 "$assessment"
