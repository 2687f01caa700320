#!/usr/bin/env bash
# The puzzle editor's audit of the generator, in a release build of its own: 2,000 consecutive
# seeds, every date of a year (each made alone, as zarnel --today makes it) and 300 puzzles of
# each level, on the game's Full.Dic and the built-in common list. It prints the puzzles with one
# solution, answers outside the common list, blocked words among answers and fits, repeats within
# six days, the most frequent answer, answers per word by last letter, and each level's dead ends
# and rounds of reasoning (median and range).
#   bench/audit-puzzles.sh [SEEDS [YEAR [PER_LEVEL]]]    default 2000 2027 300
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="$repo/build-audit"

"$repo/scripts/install-deps.sh" bench >&2
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZARNEL_BUILD_TESTS=OFF \
  -DZARNEL_BUILD_GUI=OFF -DZARNEL_BUILD_BENCH=ON >&2
cmake --build "$build" --target puzzle_audit zarnel_full_dic >&2
"$build/bin/puzzle_audit" "$build/bin/Full.Dic" "$repo/data/blocked-words.txt" "$@"
