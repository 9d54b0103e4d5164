#!/usr/bin/env bash
# Builds the player and starts it; arguments go to the player (a video file to open).
#   scripts/run.sh [video.mp4]   the player, on the file when one is given
#   scripts/run.sh --demo        the player on a verified demonstration export; beside it in
#                                build/demo lie a tampered copy and an unsigned file
set -euo pipefail
cd "$(dirname "$0")/.."

demo=false
if [[ ${1:-} == --demo ]]; then
  if (($# > 1)); then
    echo "Usage: $0 [video.mp4] | $0 --demo" >&2
    exit 2
  fi
  demo=true
  shift
fi

bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"

if $demo; then
  if ! cmake --build build --target demo_exports; then
    echo "The demonstration is signed under the build's development root by the tests' signing tool:" >&2
    echo "it needs a build tree configured without SECURED_PLAYER_ROOT_CERT and with SECURED_PLAYER_TESTS on." >&2
    exit 1
  fi
  echo "Opening build/demo/verified.mp4; build/demo/tampered.mp4 and build/demo/unsigned.mp4 show the other verdicts."
  set -- "$PWD/build/demo/verified.mp4"
fi
exec build/secured_player "$@"
