#!/usr/bin/env bash
# Checks the layer rule and the format of every source, then builds and runs every test: a
# normal build, a short fuzzing run of every libFuzzer target, then an AddressSanitizer +
# UndefinedBehaviorSanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/check-layers.sh
bash scripts/check-format.sh

jobs=$(nproc)
werror=OFF
if [ "${CI:-}" = "true" ]; then werror=ON; fi

run_preset() {
  local preset=$1
  echo "== $preset build"
  cmake --preset "$preset" -DGC_WERROR="$werror" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset tests"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --preset "$preset" -j "$jobs"
}

run_preset debug
echo "== fuzz smoke"
GC_WERROR="$werror" bash scripts/fuzz-smoke.sh "${FUZZ_SECONDS:-20}"
run_preset asan
