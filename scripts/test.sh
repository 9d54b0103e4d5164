#!/usr/bin/env bash
# Builds everything and runs every test: first the normal build, then the tests of the ISO base
# media library and of the secured video parser, with the replay of every committed fuzzing
# input, again under AddressSanitizer and UndefinedBehaviorSanitizer. It also builds the libFuzzer
# target with clang (build-fuzz) without running it, so that a change that breaks the fuzzing
# harness fails here. Every run is deterministic: the random fuzzing pass is a command of its
# own, tests/fuzz/fuzz_pass.sh SECONDS [JOBS].
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSECURED_PLAYER_SANITIZE=ON
cmake --build build-sanitize -j "$jobs" --target isobmff_tests ofxparser_tests fuzz_replay_tests

bash tests/fuzz/build_fuzzer.sh "$jobs"

status=0
echo "== tests"
ctest --test-dir build -j "$jobs" --output-on-failure --timeout 600 || status=1
echo "== ISO base media library, secured video parser and fuzzing replay under sanitizers"
ctest --test-dir build-sanitize -L 'isobmff|ofxparser|fuzz-replay' -j "$jobs" --output-on-failure --timeout 600 || status=1
exit $status
