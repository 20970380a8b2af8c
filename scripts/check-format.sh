#!/usr/bin/env bash
# Every C++ file of the tree is as clang-format (with .clang-format) would write it. The layering
# check's fixture trees are left out: their odd spacing is what they test.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || scripts/install-deps.sh
mapfile -t files < <(git ls-files 'src/*.cpp' 'src/*.h' 'app/*.cpp' 'app/*.h' \
    'simulator/*.cpp' 'simulator/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
    'fuzz/*.cpp' 'fuzz/*.h' | grep -v '^tests/layering/')
clang-format --dry-run -Werror "${files[@]}"
echo "clang-format: ${#files[@]} files as formatted"
