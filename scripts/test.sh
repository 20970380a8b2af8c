#!/usr/bin/env bash
# Builds everything and runs every test offscreen; exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${ZADUD_CMAKE_ARGS:-}
cmake --build "$build" -j "$(nproc)"
# The suites spend most of their time waiting for the simulated instrument's answers, not on
# the processor: three at a time per core keep the cores busy.
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(( $(nproc) * 3 ))")
scripts/check-package.sh "$build"
