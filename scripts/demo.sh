#!/usr/bin/env bash
# The main job: builds the library and runs the headless host. With no arguments it runs the
# log-in road into the lobby (the default scenario), then a whole Tiến Lên game; with
# arguments it runs the host with them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target gamecore gamecore_host
if [ $# -gt 0 ]; then
  exec build/release/host/gamecore_host "$@"
fi
build/release/host/gamecore_host
build/release/host/gamecore_host host/scenarios/tienlen_game.json
