#!/usr/bin/env bash
# Runs a command on a virtual X server of its own (Xvfb, 1280 x 800, 24 bits per pixel). The
# server chooses a free display itself and names it once it accepts clients, so that many tests
# can start servers at the same moment: xvfb-run -a may hand two of them the same display.
#
#   run-on-own-x-server.sh <command> [arguments...]
set -euo pipefail

work_dir=$(mktemp -d)
x_pid=""
cleanup() {
  if [[ -n $x_pid ]]; then
    kill "$x_pid" 2>/dev/null || true
    wait "$x_pid" 2>/dev/null || true
  fi
  rm -rf "$work_dir"
}
trap cleanup EXIT

mkfifo "$work_dir/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work_dir/display" 2>"$work_dir/xvfb.log" &
x_pid=$!
# The number arrives once the server accepts clients; a server that fails closes the pipe
# without one. The bound only catches a server that hangs.
display=""
read -r -t 120 display <"$work_dir/display" || true
if [[ -z $display ]]; then
  echo "The X server did not start:" >&2
  cat "$work_dir/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$display"

status=0
"$@" || status=$?
exit "$status"
