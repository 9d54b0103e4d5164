#!/usr/bin/env bash
# Runs a command on a private virtual X server (Xvfb, 1920 x 1080) managed by openbox, so that
# windows get a real window manager: placement, focus, maximising, minimising, and the moves and
# resizes that a window asks of it. Many of these run side by side (ctest -j): each server picks
# a free display itself, and every wait is bounded but long enough for a loaded machine. A server
# or window manager that does not come up is started again a bounded number of times. Both end
# with the command.
#
#   run-under-openbox.sh <openbox config> <command> [arguments...]
set -euo pipefail

# Openbox reads its configuration after changing directory: the path must be absolute.
config=$(realpath -- "$1")
shift

readonly start_attempts=3
readonly start_timeout_s=20

work_dir=$(mktemp -d)
x_pid=""
wm_pid=""
stop() {
  local pid=$1
  [[ -n $pid ]] || return 0
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
cleanup() {
  stop "$wm_pid"
  stop "$x_pid"
  rm -rf "$work_dir"
}
trap cleanup EXIT

# Polls a command until it succeeds, for at most `start_timeout_s` seconds; gives up early when
# the process `pid` (the server or window manager being waited for) has died.
wait_for() {
  local pid=$1
  shift
  local deadline=$((SECONDS + start_timeout_s))
  while ((SECONDS < deadline)); do
    "$@" >/dev/null 2>&1 && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# The server answers a client's request.
server_answers() { xdotool getdisplaygeometry; }

# Openbox is the window manager: its check window exists and names it, and it has published the
# area it keeps free (the config's 40-pixel strip at the bottom).
openbox_manages() {
  local check
  check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK | grep -o '0x[0-9a-f]*') || return 1
  xprop -id "$check" -notype _NET_WM_NAME | grep -q '"Openbox"' || return 1
  xprop -root -notype _NET_WORKAREA | grep -q '0, 0, 1920, 1040'
}

start_server() {
  : >"$work_dir/display"
  # -displayfd: the server takes the first free display (its lock file decides) and writes the
  # number once it listens. -noreset: the last client leaving must not reset the server, which
  # would drop its keyboard layout and refuse connections for a moment. Standard input is
  # /dev/null: the server hands its keymap compiler a pipe, which a closed descriptor 0 breaks.
  Xvfb -displayfd 3 -noreset -screen 0 1920x1080x24 -nolisten tcp \
    </dev/null 3>"$work_dir/display" 2>>"$work_dir/xvfb.log" &
  x_pid=$!
  wait_for "$x_pid" test -s "$work_dir/display" || return 1
  export DISPLAY=":$(head -n1 "$work_dir/display")"
  wait_for "$x_pid" server_answers
}

start_window_manager() {
  openbox --config-file "$config" </dev/null 2>>"$work_dir/openbox.log" &
  wm_pid=$!
  wait_for "$wm_pid" openbox_manages
}

started=false
for attempt in $(seq "$start_attempts"); do
  # A server that died is started anew; one that runs is kept for the next window manager.
  if [[ -n $x_pid ]] && ! kill -0 "$x_pid" 2>/dev/null; then
    stop "$x_pid"
    x_pid=""
  fi
  if [[ -z $x_pid ]] && ! start_server; then
    stop "$x_pid"
    x_pid=""
  elif start_window_manager; then
    started=true
    break
  else
    stop "$wm_pid"
    wm_pid=""
  fi
  echo "run-under-openbox: attempt $attempt of $start_attempts to start Xvfb and openbox failed" >&2
done
if ! $started; then
  echo "run-under-openbox: giving up; Xvfb log:" >&2
  cat "$work_dir/xvfb.log" >&2
  echo "openbox log:" >&2
  cat "$work_dir/openbox.log" >&2
  exit 1
fi

export QT_QPA_PLATFORM=xcb
export QT_QUICK_BACKEND=software
status=0
"$@" || status=$?
exit "$status"
