#!/usr/bin/env bash
# A long fuzzing pass over the parse-and-verify path, for a developer's machine. The inputs
# found accumulate in build-fuzz/fuzz-work/corpus across passes; findings land in
# build-fuzz/fuzz-work/artifacts.
#
# Usage: tests/fuzz/run_long.sh [SECONDS] [JOBS]   (default: four hours, three jobs)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec bash "$here/fuzz_pass.sh" "${1:-14400}" "${2:-3}" "$here/../../build-fuzz/fuzz-work"
