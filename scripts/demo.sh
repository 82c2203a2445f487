#!/usr/bin/env bash
# The main job: builds the library and runs the headless host. With no arguments it runs the
# log-in road into the lobby (the default scenario), then a whole Tiến Lên game; with
# arguments it runs the host with them. The host runs in the folder the script was called
# from, so relative paths in the arguments mean what they say there.
# GC_HOST names a host executable to run instead of building the release one.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
host="${GC_HOST:-}"
if [ -z "$host" ]; then
  (
    cd "$root"
    bash scripts/setup.sh
    cmake --preset release >/dev/null
    cmake --build --preset release -j "$(nproc)" --target gamecore gamecore_host
  )
  host="$root/build/release/host/gamecore_host"
fi
if [ $# -gt 0 ]; then
  exec "$host" "$@"
fi
"$host"
"$host" "$root/host/scenarios/tienlen_game.json"
