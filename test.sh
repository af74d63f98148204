#!/usr/bin/env bash
# Builds the engine twice, plainly and under AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test in both builds.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc)
for variant in plain sanitize; do
  dir=build
  flags=(-DKELMORA_SANITIZE=OFF)
  if [ "$variant" = sanitize ]; then
    dir=build-sanitize
    flags=(-DKELMORA_SANITIZE=ON -DKELMORA_BENCH=OFF)
  fi
  echo "== $variant build in $dir"
  cmake -S . -B "$dir" "${flags[@]}"
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs")
done
