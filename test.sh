#!/usr/bin/env bash
# Builds the engine twice, plainly and under AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test in both builds; the tests
# include a replay of every fuzz target's seed corpus (tests/fuzz/seeds).
# Where clang is installed the engine is also built and tested with it, so
# that it keeps building with both compilers; without clang that build is
# left out. JOBS sets how many compilers and tests run at once (on a
# shared machine, for example JOBS=4 ./test.sh); the default is one per CPU.
set -euo pipefail
cd "$(dirname "$0")"
jobs=${JOBS:-$(nproc)}
case "$jobs" in
  '' | *[!0-9]* | 0) echo "test.sh: JOBS must be a number of jobs, not '$jobs'" >&2; exit 2 ;;
esac
timings=()
variants=(plain sanitize)
if command -v clang >/dev/null && command -v clang++ >/dev/null; then
  variants+=(clang)
fi
for variant in "${variants[@]}"; do
  dir=build
  flags=(-DKELMORA_SANITIZE=OFF)
  if [ "$variant" = sanitize ]; then
    dir=build-sanitize
    flags=(-DKELMORA_SANITIZE=ON -DKELMORA_BENCH=OFF)
  elif [ "$variant" = clang ]; then
    dir=build-clang
    flags=(-DKELMORA_SANITIZE=OFF -DKELMORA_BENCH=OFF
           -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
  fi
  echo "== $variant build in $dir"
  start=$SECONDS
  cmake -S . -B "$dir" "${flags[@]}"
  cmake --build "$dir" -j "$jobs"
  built=$SECONDS
  (cd "$dir" && ctest --output-on-failure -j "$jobs")
  timings+=("$variant: build $((built - start)) s, tests $((SECONDS - built)) s")
done
echo "== Times"
printf '%s\n' "${timings[@]}"
