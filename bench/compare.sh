#!/usr/bin/env bash
# Times the dictionary against named peers in one run and prints one table:
#   work | ours | peer | ratio | target | met?
# Whole processes are timed with hyperfine (warm-up, several runs, medians; the raw figures go to
# bench/results/ as JSON); lookups and memory come from the in-process benchmarks.
#   bench/compare.sh            builds a release build in build-bench/ first
#   COMPARE_RUNS=N              runs per command (default 20)
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="$repo/build-bench"
results="$repo/bench/results"
runs="${COMPARE_RUNS:-20}"
insane=/usr/share/dict/american-english-insane
large=/usr/share/dict/american-english-large
sought=puzzle

"$repo/scripts/install-deps.sh" bench >&2
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZARNEL_BUILD_TESTS=OFF \
  -DZARNEL_BUILD_BENCH=ON >&2
targets=(zarnel-dic full_dic dictionary_bench)
# The start-up probe needs the window; a build without it leaves that row unmeasured.
if cmake --build "$build" --target help | grep -q '^zarnel-startup-probe:'; then
  targets+=(zarnel-startup-probe)
fi
cmake --build "$build" --target "${targets[@]}" >&2

tool="$build/bin/zarnel-dic"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$results"
"$tool" convert "$insane" "$work/insane.dic" --force >/dev/null

rows=()
# One row: work, ours, peer, unit, target ratio (ours over peer at most this); a figure missing
# makes the row "not measured".
add_row() {
  if [ -z "$2" ] || [ -z "$3" ]; then
    rows+=("$1|not measured|not measured|-|$(printf 'at most %.1f' "$5")|-")
    return
  fi
  local verdict
  verdict=$(awk -v o="$2" -v p="$3" -v t="$5" 'BEGIN { print (o / p <= t) ? "yes" : "no" }')
  rows+=("$(awk -v w="$1" -v o="$2" -v p="$3" -v u="$4" -v t="$5" -v v="$verdict" \
    'BEGIN { printf "%s|%.2f %s|%.2f %s|%.2f|at most %.1f|%s", w, o, u, p, u, o / p, t, v }')")
}

# Median times in milliseconds of two commands, timed side by side. The locale is C for both, as
# the peer's sort asks; hyperfine throws the output away.
time_pair() {
  local name="$1" ours="$2" peer="$3"
  LC_ALL=C hyperfine -N --warmup 3 --runs "$runs" --style basic \
    --export-json "$results/$name.json" --export-csv "$work/$name.csv" \
    -n ours "$ours" -n peer "$peer" >&2
  awk -F, '$1 == "ours" { o = $4 * 1000 } $1 == "peer" { p = $4 * 1000 }
    END { printf "%.3f %.3f\n", o, p }' "$work/$name.csv"
}

read -r ours peer < <(time_pair plain-load "$tool info $insane" "sort -u $insane")
add_row "load plain text (zarnel-dic info) vs sort -u" "$ours" "$peer" ms 0.5
read -r ours peer < <(time_pair encoded-load "$tool info $work/insane.dic" "wc -l $work/insane.dic")
add_row "load encoded form (zarnel-dic info) vs wc -l" "$ours" "$peer" ms 3
read -r ours peer < <(time_pair lookup "$tool lookup $build/bin/Full.Dic $sought" "look $sought $large")
add_row "one lookup (zarnel-dic lookup Full.Dic) vs look" "$ours" "$peer" ms 1.5
# A new puzzle against the proof of the printed one: both load Full.Dic and run the solver.
read -r ours peer < <(time_pair generate "$tool generate $build/bin/Full.Dic --seed 1" \
  "$tool puzzle $build/bin/Full.Dic")
add_row "one new puzzle (zarnel-dic generate) vs solving the printed one (zarnel-dic puzzle)" \
  "$ours" "$peer" ms 4

# A counter of one benchmark from the benchmark binary's JSON.
counter() {
  sed -n "/\"name\": \"$1[/\"]/,/}/p" "$results/in-process.json" |
    sed -n "s/.*\"$2\": \([0-9.e+-]*\).*/\1/p" | head -n 1
}
"$build/bin/dictionary_bench" --benchmark_filter='BM_RealList_(IsValidWordPerHashSetContains|MemoryPerEncodedByte)' \
  --benchmark_out="$results/in-process.json" --benchmark_out_format=json >&2
add_row "IsValidWord vs unordered_set::contains" \
  "$(counter BM_RealList_IsValidWordPerHashSetContains StoreNsPerCall)" \
  "$(counter BM_RealList_IsValidWordPerHashSetContains HashSetNsPerCall)" ns 1.5
# In megabytes, or nothing when the benchmark gave no such counter.
megabytes() { [ -n "$1" ] && awk -v b="$1" 'BEGIN { print b / 1e6 }'; }
add_row "memory of the store vs encoded file" \
  "$(megabytes "$(counter BM_RealList_MemoryPerEncodedByte StoreBytes)")" \
  "$(megabytes "$(counter BM_RealList_MemoryPerEncodedByte EncodedFileBytes)")" MB 1.5

line=""
if [ -x "$build/bin/zarnel-startup-probe" ] && [ -x "$repo/bench/startup.sh" ]; then
  line="$("$repo/bench/startup.sh" "$build")"
fi
add_row "start-up to first paint, Full.Dic vs empty store" \
  "$(sed -n 's/.*startup_full_ms=\([0-9.]*\).*/\1/p' <<<"$line")" \
  "$(sed -n 's/.*startup_empty_ms=\([0-9.]*\).*/\1/p' <<<"$line")" ms 1.1

{
  echo "work|ours|peer|ratio|target|met?"
  printf '%s\n' "${rows[@]}"
} | column -t -s '|' -o ' | '
