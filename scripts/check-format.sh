#!/usr/bin/env bash
# Checks that every C++ source of the project is formatted by the repository's .clang-format.
# With --fix it formats them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(--dry-run --Werror)
if [ "${1:-}" = "--fix" ]; then mode=(-i); fi
mapfile -t files < <(git ls-files -- 'src/*.h' 'src/*.cpp' 'src/*.inl' 'tests/*.h' 'tests/*.cpp' 'host/*.h' \
  'host/*.cpp' 'bench/*.h' 'bench/*.cpp' 'fuzz/*.h' 'fuzz/*.cpp')
if clang-format "${mode[@]}" "${files[@]}"; then
  echo "check-format: ${#files[@]} files follow .clang-format"
else
  echo "check-format: files above differ from .clang-format (scripts/check-format.sh --fix formats them)"
  exit 1
fi
