#!/usr/bin/env bash
# Builds every libFuzzer target with clang into a build folder of its own and runs each for
# FUZZ_SECONDS (default 30) on its corpus in fuzz/corpus/<target>. A crash, a broken property, a
# leak or a hang fails the script; the target's report stays in the log, with the input that
# caused it written out in hex, and the input itself is kept in the run folder it names.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=${FUZZ_BUILD_DIR:-build-fuzz}
seconds=${FUZZ_SECONDS:-30}
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZADUD_FUZZ=ON -DZADUD_BUILD_TESTS=OFF -DZADUD_BUILD_BENCH=OFF ${ZADUD_CMAKE_ARGS:-}
cmake --build "$build" -j "$(nproc)" --target zadud_fuzz_targets

# New inputs a run finds go to a folder of the run, not into the corpus kept in git.
runs=$(mktemp -d "${TMPDIR:-/tmp}/zadud-fuzz.XXXXXX")
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=()
for corpus in fuzz/corpus/*/; do
    target=$(basename "$corpus")
    mkdir -p "$runs/$target"
    echo "== $target: $seconds s on $corpus"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
            -artifact_prefix="$runs/$target-" "$runs/$target" "$corpus"; then
        failed+=("$target")
        for input in "$runs/$target"-*; do
            [ -f "$input" ] || continue
            echo "== $target: reproducer $input ($(stat -c %s "$input") bytes):"
            od -A x -t x1z -v "$input"
            echo "   to run it again: $build/fuzz/$target $input"
        done
    fi
done
# Every target has a corpus, so that none is left out of the run.
for source in fuzz/*_fuzz.cpp; do
    target=$(basename "$source" .cpp)
    [ -d "fuzz/corpus/$target" ] || { echo "== $target: no corpus in fuzz/corpus/$target"; failed+=("$target"); }
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "Fuzzing failed: ${failed[*]} (inputs in $runs)"
    exit 1
fi
echo "Fuzzing: every target ran $seconds s without a fault"
