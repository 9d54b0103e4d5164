#!/usr/bin/env bash
# Tries, as an attacker would, to make the player show "Verified" while it plays an altered file:
# the path given to the player is a symbolic link that a loop keeps replacing (by rename) with one
# that names either the genuine demonstration export or a copy of the same size with one byte of
# the picture inverted. The real player starts on that path again and again (offscreen). Once the
# verdict is in its log, the files it holds open (/proc/<pid>/fd) tell which of the two it plays.
#
# A run fails when the verdict stands as Verified (no "The file changed while it was being
# verified" line) while the player holds the altered file.
#
# Usage: bench/swapped_path.sh [BUILD_DIR] [--starts N]   (default: build, 40 starts)
set -euo pipefail

build=build
starts=40
while (($#)); do
  case $1 in
    --starts) starts=$2; shift 2 ;;
    *) build=$1; shift ;;
  esac
done

player="$build/secured_player"
if [[ ! -x $player ]]; then
  echo "No $player: build it first" >&2
  exit 1
fi
cmake --build "$build" --target demo_exports >/dev/null

work=$(mktemp -d)
flipper=
cleanup() {
  [[ -n $flipper ]] && kill "$flipper" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cp "$build/demo/verified.mp4" "$work/genuine.mp4"
cp "$build/demo/tampered.mp4" "$work/altered.mp4"
genuine=$(realpath "$work/genuine.mp4")
altered=$(realpath "$work/altered.mp4")
link="$work/export.mp4"
ln -s "$genuine" "$link"

python3 - "$link" "$genuine" "$altered" <<'EOF' &
import os, sys
link, genuine, altered = sys.argv[1:]
target = [genuine, altered]
i = 0
while True:
    i ^= 1
    os.symlink(target[i], link + ".next")
    os.replace(link + ".next", link)
EOF
flipper=$!

verified_genuine=0 verified_altered=0 tampered_altered=0 tampered_genuine=0 undecided=0
for ((run = 1; run <= starts; ++run)); do
  home="$work/home-$run"
  mkdir -p "$home"
  log="$home/data/VemoMediaPlayer/VemoMediaPlayer.log"
  XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" QT_QPA_PLATFORM=offscreen \
    "$player" "$link" >"$home/console.txt" 2>&1 &
  pid=$!

  # The verdict is logged on the task's thread just before the player takes it in.
  for ((wait = 0; wait < 300; ++wait)); do
    grep -qs "Validation result" "$log" && break
    sleep 0.05
  done
  sleep 0.5
  held=$(for fd in /proc/"$pid"/fd/*; do readlink "$fd" 2>/dev/null || true; done)
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true

  holds_altered=false
  grep -qxF "$altered" <<<"$held" && holds_altered=true
  if ! grep -qs "Validation result" "$log"; then
    outcome=undecided; ((++undecided))
  elif grep -qs "kVerified" "$log" && ! grep -qs "The file changed while it was being verified" "$log"; then
    if $holds_altered; then outcome="VERIFIED WHILE PLAYING THE ALTERED FILE"; ((++verified_altered))
    else outcome="verified, plays the genuine file"; ((++verified_genuine)); fi
  elif $holds_altered; then
    outcome="tampered, plays the altered file"; ((++tampered_altered))
  else
    outcome="tampered, plays the genuine file"; ((++tampered_genuine))
  fi
  printf 'start %2d: %s\n' "$run" "$outcome"
done

echo "verified on the genuine file: $verified_genuine, tampered on the altered file: $tampered_altered,"
echo "tampered on the genuine file: $tampered_genuine, no verdict: $undecided"
echo "verified while the altered file plays: $verified_altered"
((verified_altered == 0))
