#!/usr/bin/env bash
# Makes the puzzles of consecutive seeds from the game's Full.Dic and the common list, and checks
# every guarantee of each (one solution by the solver of zarnel-dic puzzle, solution words of the
# common list, letters and beginnings distinct and sorted, the level's bands) at every level with the
# generator's own test, in a release build of its own.
#   bench/generate-seeds.sh [COUNT]    seeds 0 to COUNT - 1; default 1000
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="$repo/build-seeds"
count="${1:-1000}"

"$repo/scripts/install-deps.sh" test >&2
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZARNEL_BUILD_TESTS=ON \
  -DZARNEL_BUILD_GUI=OFF -DZARNEL_BUILD_BENCH=OFF >&2
cmake --build "$build" --target puzzle_generator_tests zarnel_full_dic >&2
ZARNEL_GENERATE_SEEDS="$count" "$build/bin/puzzle_generator_tests" \
  --gtest_filter='GeneratedPuzzleTest.ConsecutiveSeedsGiveSoundPuzzlesOfEveryLevel'
