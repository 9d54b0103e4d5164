#!/usr/bin/env bash
# Runs a command on a private virtual X server (Xvfb, 1920 x 1080) managed by openbox, so that
# windows get a real window manager: placement, focus, maximising, minimising, and the moves and
# resizes that a window asks of it. Every wait is bounded; both servers end with the command.
#
#   run-under-openbox.sh <openbox config> <command> [arguments...]
set -euo pipefail

config=$1
shift

work_dir=$(mktemp -d)
x_pid=""
wm_pid=""
cleanup() {
  [[ -n $wm_pid ]] && kill "$wm_pid" 2>/dev/null || true
  [[ -n $x_pid ]] && kill "$x_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work_dir"
}
trap cleanup EXIT

# Waits up to five seconds for a command to succeed.
wait_for() {
  for _ in $(seq 50); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "timed out waiting for: $*" >&2
  return 1
}

# Xvfb writes its display number to the descriptor once it accepts clients.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work_dir/display" 2>"$work_dir/xvfb.log" &
x_pid=$!
wait_for test -s "$work_dir/display"
export DISPLAY=":$(head -n1 "$work_dir/display")"

openbox --config-file "$config" 2>"$work_dir/openbox.log" &
wm_pid=$!
# The window manager is up once it publishes the current desktop.
wait_for xdotool get_desktop

export QT_QPA_PLATFORM=xcb
export QT_QUICK_BACKEND=software
status=0
"$@" || status=$?
exit "$status"
