#!/usr/bin/env bash
# The random fuzzing pass over the player's parse-and-verify task body, run by hand or on a
# schedule, never by scripts/test.sh (CI only builds the fuzz target and replays the committed
# inputs deterministically instead). Builds the fuzz target with clang (build-fuzz, by
# tests/fuzz/build_fuzzer.sh), replays every committed input under AddressSanitizer and
# UndefinedBehaviorSanitizer, then fuzzes for a bounded time. Fails when
# an input crashes, leaks, hangs past the time limit or goes past the memory limit; the
# findings stay in WORK_DIR/artifacts. Minimise a finding
# (build-fuzz/tests/fuzz/fuzz_parse_and_verify -minimize_crash=1 -runs=10000 FINDING) and commit
# it to tests/fuzz/regressions/, named after what it broke: from then on CI replays it.
#
# Usage: tests/fuzz/fuzz_pass.sh SECONDS [JOBS] [WORK_DIR]
#   JOBS      fuzzing processes side by side (default 1)
#   WORK_DIR  keeps the inputs found and the findings (default: a temporary folder, removed
#             when nothing was found)
set -euo pipefail
shopt -s nullglob

seconds=${1:?usage: $0 SECONDS [JOBS] [WORK_DIR]}
jobs=${2:-1}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=${3:-$(mktemp -d)}
keep_work=${3:+yes}

bash "$here/build_fuzzer.sh"
fuzzer=$root/build-fuzz/tests/fuzz/fuzz_parse_and_verify

limits=(-rss_limit_mb=512 -timeout=10)
mkdir -p "$work/corpus" "$work/artifacts"

echo "== replaying the committed inputs"
"$fuzzer" "${limits[@]}" "$here"/corpus/* "$here"/regressions/* 2>"$work/replay.log" || {
  tail -n 60 "$work/replay.log"; echo "A committed input fails; log in $work/replay.log" >&2; exit 1; }

echo "== fuzzing for ${seconds}s with $jobs job(s); log in $work/fuzz.log"
# New inputs go to the work folder only (the first corpus folder); the committed ones are read.
status=0
"$fuzzer" "${limits[@]}" -max_total_time="$seconds" -max_len=65536 -dict="$here/boxes.dict" \
  -fork="$jobs" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
  -artifact_prefix="$work/artifacts/" "$work/corpus" "$here/corpus" "$here/regressions" >"$work/fuzz.log" 2>&1 || status=$?
grep -E "^#[0-9]+: cov|DONE|INFO: fuzzed for|INFO: exiting" "$work/fuzz.log" | tail -n 3 || true

findings=("$work"/artifacts/*)
if ((${#findings[@]})) || ((status != 0)); then
  grep -E "ERROR: |SUMMARY: |runtime error" "$work/fuzz.log" | sed 's/^==[0-9]*==//' | sort | uniq -c | head -n 20 || true
  echo "Fuzzing found problems (exit $status): ${#findings[@]} finding(s) in $work/artifacts" >&2
  exit 1
fi
echo "No crash, leak, hang or memory blow-up."
[[ -n $keep_work ]] || rm -rf "$work"
