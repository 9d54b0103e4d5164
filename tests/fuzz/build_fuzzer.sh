#!/usr/bin/env bash
# Configures the clang build of the fuzz target in build-fuzz (libFuzzer coverage,
# AddressSanitizer and UndefinedBehaviorSanitizer everywhere) and builds that target alone:
# tests/fuzz/fuzz_pass.sh runs it, scripts/test.sh only checks that it still compiles and links.
#
# Usage: tests/fuzz/build_fuzzer.sh [JOBS]   (default: one job per processor)
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)

cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ -DSECURED_PLAYER_FUZZ=ON >/dev/null
cmake --build "$root/build-fuzz" -j "${1:-$(nproc)}" --target fuzz_parse_and_verify
