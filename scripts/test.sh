#!/usr/bin/env bash
# Builds everything and runs every test: first the normal build, then the ISO base media
# library's tests again under AddressSanitizer and UndefinedBehaviorSanitizer. Before the
# tests, a clang build fuzzes the parse-and-verify path for a minute.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSECURED_PLAYER_SANITIZE=ON
cmake --build build-sanitize -j "$jobs" --target isobmff_tests

status=0
echo "== parse-and-verify path under libFuzzer: the committed inputs, then a one-minute pass"
bash tests/fuzz/fuzz_pass.sh 60 || status=1
echo "== tests"
ctest --test-dir build -j "$jobs" --output-on-failure --timeout 600 || status=1
echo "== ISO base media library under sanitizers"
ctest --test-dir build-sanitize -L isobmff -j "$jobs" --output-on-failure --timeout 600 || status=1
exit $status
