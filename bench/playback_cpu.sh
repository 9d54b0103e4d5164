#!/usr/bin/env bash
# CPU and memory of the real player while a signed 1080p export plays, beside mpv on the same
# file: starts a virtual X server with openbox and runs bench_playback_cpu in it. The machine's
# load is printed before and after, since other work on it skews the figures.
#
# Usage: bench/playback_cpu.sh [BUILD_DIR] [bench_playback_cpu options: --seconds N,
#        --pointer picture|timeline|away, --perf FILE, --media DIR]
set -euo pipefail

build=${1:-build}
shift || true
helper="$build/bench/bench_playback_cpu"
if [ ! -x "$helper" ]; then
    echo "No $helper: build it first (cmake --build $build --target bench_playback_cpu)" >&2
    exit 1
fi

echo "Load before: $(uptime)"
status=0
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    openbox >/dev/null 2>&1 &
    wm=$!
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do sleep 0.1; done
    status=0
    "$0" "$@" || status=$?
    kill "$wm"
    exit "$status"' "$helper" "$@" || status=$?
echo "Load after:  $(uptime)"
exit "$status"
