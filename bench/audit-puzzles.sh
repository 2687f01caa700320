#!/usr/bin/env bash
# The puzzle editor's audit of the generator, in a release build of its own: 2,000 consecutive
# seeds of each level and every date of two years (in one run, as each date alone gives it),
# on the game's Full.Dic and the built-in lists, each figure beside its limit; then the time of a
# date's puzzle as a whole process (zarnel-dic generate --date, best of three), early and late in
# years from 2000 to 2100.
#   bench/audit-puzzles.sh [SEEDS [YEAR]]    default 2000 2027
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="$repo/build-audit"

"$repo/scripts/install-deps.sh" bench >&2
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZARNEL_BUILD_TESTS=OFF \
  -DZARNEL_BUILD_GUI=OFF -DZARNEL_BUILD_BENCH=ON >&2
cmake --build "$build" --target puzzle_audit zarnel-dic zarnel_full_dic >&2
"$build/bin/puzzle_audit" "$build/bin/Full.Dic" "$repo/data/blocked-words.txt" \
  "$repo/data/answer-words.txt" "$@"

echo "a date's puzzle as a whole process, best of three (limit 20 ms):"
worst=0
for date in 2000-01-01 2000-12-31 2026-12-26 2027-01-01 2027-12-31 2050-06-15 2050-12-31 \
  2099-12-31 2100-01-01 2100-12-31; do
  best=
  for _ in 1 2 3; do
    start=$(date +%s%N)
    "$build/bin/zarnel-dic" generate "$build/bin/Full.Dic" --date "$date" >/dev/null
    took=$((($(date +%s%N) - start) / 1000))
    if [ -z "$best" ] || [ "$took" -lt "$best" ]; then best=$took; fi
  done
  [ "$best" -gt "$worst" ] && worst=$best
  awk -v d="$date" -v us="$best" 'BEGIN { printf "  %s  %6.1f ms\n", d, us / 1000 }'
done
awk -v us="$worst" 'BEGIN { printf "  slowest     %6.1f ms   limit 20 ms\n", us / 1000 }'
