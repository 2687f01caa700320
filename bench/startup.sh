#!/usr/bin/env bash
# Times the game's start-up to its first painted window (offscreen) with Full.Dic beside it and
# with an empty store, and prints one line:
#   startup_full_ms=... startup_empty_ms=... startup_ratio=...
# (medians; the ratio is full over empty). The empty store is a Full.Dic of zero bytes: it takes
# the same road through the settings and the load, with no words to read.
#   bench/startup.sh [BUILD_DIR]
# Given BUILD_DIR (configured with -DZARNEL_BUILD_BENCH=ON, its zarnel-startup-probe and Full.Dic
# built), it builds nothing; without it, it builds them in build-bench. STARTUP_ROUNDS (default 10)
# rounds of STARTUP_RUNS (default 10) runs of each store are timed. STARTUP_DIC names another word
# list to start with in place of the built Full.Dic.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"

if [ $# -ge 1 ]; then
  build="$(cd "$1" && pwd)"
else
  build="$repo/build-bench"
  cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZARNEL_BUILD_TESTS=OFF \
    -DZARNEL_BUILD_BENCH=ON >&2
  cmake --build "$build" --target zarnel-startup-probe zarnel_full_dic >&2
fi
probe="$build/bin/zarnel-startup-probe"
full_dic="${STARTUP_DIC:-$build/bin/Full.Dic}"
for needed in "$probe" "$full_dic"; do
  [ -f "$needed" ] || { echo "startup.sh: $needed is missing; build it first" >&2; exit 1; }
done

# The program's folder decides the word list it loads, so each store gets a folder of its own
# with a copy of the probe (a link would lead the program back to the build folder).
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/full" "$work/empty"
cp "$probe" "$work/full/" && cp "$full_dic" "$work/full/Full.Dic"
cp "$probe" "$work/empty/" && : >"$work/empty/Full.Dic"

export QT_QPA_PLATFORM=offscreen
# A dialog or a message at start-up would wait forever for an answer: make that an error.
for store in full empty; do
  timeout 20 "$work/$store/zarnel-startup-probe" >/dev/null 2>&1 ||
    { echo "startup.sh: the probe with the $store store did not reach its first paint" >&2; exit 1; }
done

# Rounds of both stores in turn, so that a change in the machine's load falls on both alike.
for round in $(seq "${STARTUP_ROUNDS:-10}"); do
  hyperfine -N --warmup 2 --runs "${STARTUP_RUNS:-10}" --style basic \
    --export-csv "$work/round-$round.csv" \
    -n full "$work/full/zarnel-startup-probe" \
    -n empty "$work/empty/zarnel-startup-probe" >&2
done

# Each store's time is the median of its rounds' medians (the CSV's columns: command, mean,
# stddev, median, ... in seconds).
median_ms() {
  awk -F, -v store="$1" '$1 == store { print $4 * 1000 }' "$work"/round-*.csv | sort -g |
    awk '{ t[NR] = $1 } END { print (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2 }'
}
awk -v full="$(median_ms full)" -v empty="$(median_ms empty)" 'BEGIN {
  printf "startup_full_ms=%.1f startup_empty_ms=%.1f startup_ratio=%.2f\n", full, empty, full / empty }'
