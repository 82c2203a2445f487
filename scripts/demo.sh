#!/usr/bin/env bash
# The main job: builds the library and runs the headless host on its default scenario.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target gamecore gamecore_host
exec build/release/host/gamecore_host "$@"
