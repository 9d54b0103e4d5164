#!/usr/bin/env bash
# Builds the player and starts it; arguments go to the player (a video file to open).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"

if [[ -x build/secured_player ]]; then
  exec build/secured_player "$@"
fi
echo "Built every library and test; the player program itself does not exist yet."
