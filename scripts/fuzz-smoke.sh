#!/usr/bin/env bash
# Builds the libFuzzer targets (clang) and runs each for a short time on a copy of its seed
# corpus, all at once. Usage: scripts/fuzz-smoke.sh [seconds per target, default 20]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"

# The clang build takes the same warnings-as-errors switch as the others (GC_WERROR).
cmake --preset fuzz -DGC_WERROR="${GC_WERROR:-OFF}" >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pids=()
names=()
for bin in build/fuzz/fuzz/fuzz_*; do
  [ -x "$bin" ] || continue
  name=${bin##*/fuzz_}
  mkdir -p "$work/$name"
  if [ -d "fuzz/corpus/$name" ]; then cp -r "fuzz/corpus/$name/." "$work/$name/"; fi
  "$bin" -max_total_time="$seconds" -print_final_stats=0 -artifact_prefix="$work/$name-" \
    "$work/$name" >"$work/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done

failed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz ${names[$i]}: clean for ${seconds}s"
  else
    echo "fuzz ${names[$i]}: FAILED"
    tail -n 40 "$work/${names[$i]}.log"
    failed=1
  fi
done
exit "$failed"
