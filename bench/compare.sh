#!/usr/bin/env bash
# Times the dictionary against named peers in one run and prints two tables:
#   work | ours | peer | ratio | target | met?
# first for american-english-insane (lookup and start-up with Full.Dic), then, for how each cost
# grows with the list, the same rows for lists of about 10 thousand, 100 thousand, 500 thousand,
# 2 million and 5 million words made from the insane list: the smaller ones every so many of its
# lines, the larger ones lines of two of its words run together (line i, then line i * 7919 +
# 104729 * r of round r, round the list), as many rounds as it takes.
# Whole processes are timed with hyperfine (warm-up, several runs, medians; the raw figures go to
# bench/results/ as JSON); lookups and memory come from the in-process benchmarks, peak memory
# from GNU time.
#   bench/compare.sh            builds a release build in build-bench/ first
#   COMPARE_RUNS=N              runs per command (default 20; 5 for the scaling table's lists)
#   COMPARE_SCALING=0           leaves the scaling table out
#   COMPARE_ONLY=searches       the searches' table alone
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="$repo/build-bench"
results="$repo/bench/results"
runs="${COMPARE_RUNS:-20}"
insane=/usr/share/dict/american-english-insane
large=/usr/share/dict/american-english-large
sought=kith

"$repo/scripts/install-deps.sh" bench >&2
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZARNEL_BUILD_TESTS=OFF \
  -DZARNEL_BUILD_BENCH=ON -DZARNEL_BUILD_PYTHON=ON -DPython3_EXECUTABLE=/usr/bin/python3 >&2
targets=(zarnel-dic zarnel_full_dic dictionary_bench store_bench store-load zarnel_python
  search_bench)
# The start-up probe needs the window; a build without it leaves that row unmeasured.
if cmake --build "$build" --target help | grep -q '^zarnel-startup-probe:'; then
  targets+=(zarnel-startup-probe)
fi
cmake --build "$build" --target "${targets[@]}" >&2

tool="$build/bin/zarnel-dic"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$results"

rows=()
# One row: work, ours, peer, unit, target ratio (ours over peer at most this); a figure missing
# makes the row "not measured".
add_row() {
  if [ -z "$2" ] || [ -z "$3" ]; then
    rows+=("$1|not measured|not measured|-|$(printf 'at most %.2f' "$5")|-")
    return
  fi
  local verdict
  verdict=$(awk -v o="$2" -v p="$3" -v t="$5" 'BEGIN { print (o / p <= t) ? "yes" : "no" }')
  rows+=("$(awk -v w="$1" -v o="$2" -v p="$3" -v u="$4" -v t="$5" -v v="$verdict" \
    'BEGIN { printf "%s|%.2f %s|%.2f %s|%.2f|at most %.2f|%s", w, o, u, p, u, o / p, t, v }')")
}

# Median wall times and mean CPU times (user plus system) in milliseconds of two commands, timed
# side by side: ours, peer, ours' CPU, peer's CPU. The locale is C for both, as the peer's sort
# asks; hyperfine throws the output away.
time_pair() {
  local name="$1" ours="$2" peer="$3" count="${4:-$runs}"
  LC_ALL=C hyperfine -N --warmup 2 --runs "$count" --style basic \
    --export-json "$results/$name.json" --export-csv "$work/$name.csv" \
    -n ours "$ours" -n peer "$peer" >&2
  awk -F, '$1 == "ours" { o = $4 * 1000; oc = ($5 + $6) * 1000 }
    $1 == "peer" { p = $4 * 1000; pc = ($5 + $6) * 1000 }
    END { printf "%.3f %.3f %.3f %.3f\n", o, p, oc, pc }' "$work/$name.csv"
}

# Peak resident memory of a command in kilobytes.
peak_kb() {
  /usr/bin/time -f '%M' -o "$work/peak" "$@" >/dev/null 2>&1 && cat "$work/peak"
}

# A counter of one benchmark from the benchmark binary's JSON.
counter() {
  sed -n "/\"name\": \"$1[/\"]/,/}/p" "$results/in-process.json" |
    sed -n "s/.*\"$2\": \([0-9.e+-]*\).*/\1/p" | head -n 1
}
# In megabytes, or nothing when there is no such figure.
megabytes() { [ -n "$1" ] && awk -v b="$1" 'BEGIN { print b / 1e6 }'; }

: >"$work/empty.dic"
empty_kb="$(peak_kb "$tool" info "$work/empty.dic" || true)"

# The rows of one plain-text list: its loads in both forms, IsValidWord, the store's memory and
# the peak memory of a load, and the game's start-up. LOOKUP_DIC (empty: the list's encoded form)
# and LOOKUP_PEER (a sorted list for look) are the files of the lookup row, STARTUP_DIC (empty:
# the same) the list of the start-up row; MEMORY_TARGET that of the memory row.
list_rows() {
  local label="$1" list="$2" lookup_dic="$3" lookup_peer="$4" startup_dic="$5" count="$6"
  local memory_target="$7"
  local dic="$work/${label// /-}.dic" ours peer ours_cpu peer_cpu
  "$tool" convert "$list" "$dic" --force >/dev/null
  read -r ours peer ours_cpu peer_cpu < <(time_pair "$label-plain-load" "$tool info $list" \
    "sort -u $list" "$count")
  add_row "$label: load plain text (zarnel-dic info) vs sort -u" "$ours" "$peer" ms 0.5
  add_row "$label: the same, CPU time (sort uses two threads)" "$ours_cpu" "$peer_cpu" ms 0.5
  read -r ours peer ours_cpu peer_cpu < <(time_pair "$label-encoded-load" "$tool info $dic" \
    "wc -l $dic" "$count")
  add_row "$label: load encoded form (zarnel-dic info) vs wc -l" "$ours" "$peer" ms 2.5
  add_row "$label: the same, CPU time (the load's threads together)" "$ours_cpu" "$peer_cpu" ms 2.5
  read -r ours peer ours_cpu peer_cpu < <(time_pair "$label-store-load" \
    "$build/bin/store-load $dic" "wc -l $dic" "$count")
  add_row "$label: TWordStore::Load of the encoded form (bench/StoreLoad.cpp) vs wc -l" \
    "$ours" "$peer" ms 2.5
  add_row "$label: the same, CPU time (the load's threads together)" "$ours_cpu" "$peer_cpu" ms 2.5
  read -r ours peer ours_cpu peer_cpu < <(time_pair "$label-lookup" \
    "$tool lookup ${lookup_dic:-$dic} $sought" "look $sought $lookup_peer" "$count")
  add_row "$label: one lookup (zarnel-dic lookup) vs look" "$ours" "$peer" ms 1.5

  ZARNEL_BENCH_LIST="$list" "$build/bin/dictionary_bench" \
    --benchmark_filter='BM_RealList_IsValidWordPerHashSetContains|BM_LoadedEncodedMemory' \
    --benchmark_out="$results/in-process.json" --benchmark_out_format=json >&2
  add_row "$label: IsValidWord vs unordered_set::contains" \
    "$(counter BM_RealList_IsValidWordPerHashSetContains StoreNsPerCall)" \
    "$(counter BM_RealList_IsValidWordPerHashSetContains HashSetNsPerCall)" ns 0.8
  local file_mb
  file_mb="$(megabytes "$(counter BM_LoadedEncodedMemory EncodedFileBytes)")"
  add_row "$label: memory of the loaded store, index included, vs encoded file" \
    "$(megabytes "$(counter BM_LoadedEncodedMemory StoreBytes)")" "$file_mb" MB "$memory_target"

  # The word store against a hash set and a succinct trie, the trie linked in the benchmark only.
  ZARNEL_BENCH_LIST="$list" "$build/bin/store_bench" \
    --benchmark_out="$results/in-process.json" --benchmark_out_format=json >&2
  add_row "$label: TWordStore::Contains vs unordered_set::contains" \
    "$(counter BM_Store_ContainsAgainstPeers StoreNsPerCall)" \
    "$(counter BM_Store_ContainsAgainstPeers HashSetNsPerCall)" ns 0.8
  add_row "$label: TWordStore::Contains vs the trie's lookup" \
    "$(counter BM_Store_ContainsAgainstPeers StoreNsPerCall)" \
    "$(counter BM_Store_ContainsAgainstPeers TrieNsPerCall)" ns 1
  add_row "$label: TWordStore::WithPrefix, two letters, per word vs the trie's predictive search" \
    "$(counter BM_Store_WithPrefixAgainstTrie StoreNsPerWord)" \
    "$(counter BM_Store_WithPrefixAgainstTrie TrieNsPerWord)" ns 1
  add_row "$label: memory of a TWordStore vs encoded file" \
    "$(megabytes "$(counter BM_Store_MemoryPerEncodedByte StoreBytes)")" \
    "$(megabytes "$(counter BM_Store_MemoryPerEncodedByte EncodedFileBytes)")" MB 1.1
  local python_in
  python_in="$(PYTHONPATH="$build/python" /usr/bin/python3 "$repo/bench/python_contains.py" "$list")"
  add_row "$label: Python's in on zarnel.WordStore vs on a set" \
    "$(sed -n 's/.*store_ns=\([0-9.]*\).*/\1/p' <<<"$python_in")" \
    "$(sed -n 's/.*set_ns=\([0-9.]*\).*/\1/p' <<<"$python_in")" ns 1.5
  local peak
  peak="$(peak_kb "$tool" info "$dic" || true)"
  add_row "$label: peak memory of zarnel-dic info FILE.dic above an empty run's vs the file" \
    "$([ -n "$peak" ] && [ -n "$empty_kb" ] && awk -v p="$peak" -v e="$empty_kb" \
      'BEGIN { print (p - e) / 1000 }')" "$(stat -c %s "$dic" | awk '{ print $1 / 1e6 }')" MB 1.5

  local line=""
  if [ -x "$build/bin/zarnel-startup-probe" ] && [ -x "$repo/bench/startup.sh" ]; then
    line="$(STARTUP_DIC="${startup_dic:-$dic}" STARTUP_ROUNDS="${STARTUP_ROUNDS:-$((count / 2))}" \
      "$repo/bench/startup.sh" "$build")"
  fi
  add_row "$label: start-up to first paint vs an empty store" \
    "$(sed -n 's/.*startup_full_ms=\([0-9.]*\).*/\1/p' <<<"$line")" \
    "$(sed -n 's/.*startup_empty_ms=\([0-9.]*\).*/\1/p' <<<"$line")" ms 1.05
}

# The searches of a plain-text list: Match as a process against grep -x with the pattern as a
# regular expression over the list, and in Python against re.fullmatch over a list of the words;
# Anagrams and FromRack, in C++ and in Python, against the better of a loop over every word and a
# sorted-letters map (whose making is not counted).
search_rows() {
  local label="$1" list="$2" count="$3"
  local dic="$work/${label// /-}-search.dic" pattern regex ours peer ours_cpu peer_cpu line
  "$tool" convert "$list" "$dic" --force >/dev/null
  for pattern in 'a?e?' '*tion' 's??r*'; do
    regex=${pattern//\?/.}
    regex=${regex//\*/.*}
    read -r ours peer ours_cpu peer_cpu < <(time_pair "$label-match-${pattern//[?*]/_}" \
      "$tool match $pattern $dic" "grep -x $regex $list" "$count")
    add_row "$label: zarnel-dic match $pattern vs grep -x $regex" "$ours" "$peer" ms 1
  done
  # A figure of a search line.
  figure() { sed -n "s/.*$1=\\([0-9.]*\\).*/\\1/p" <<<"$2"; }
  # Beside the better peer, each one alone: the loop, and the map made for this one search.
  peer_rows() {
    add_row "$1 vs a loop over every word" "$(figure store_us "$2")" "$(figure loop_us "$2")" us 1
    add_row "$1 vs making the sorted-letters $3 and asking it once" "$(figure store_us "$2")" \
      "$(awk -v b="$(figure map_build_ms "$2")" -v m="$(figure map_us "$2")" \
        'BEGIN { if (b != "" && m != "") print b * 1000 + m }')" us 1
  }
  # The better peer of a search line: the least of its figures after store_us.
  better_peer() {
    sed -n 's/.*store_us=[0-9.]* //p' <<<"$1" | tr ' ' '\n' | grep -v map_build |
      sed -n 's/.*=\([0-9.]*\)$/\1/p' | sort -g | head -n 1
  }
  while read -r line; do
    local name
    name="$(sed -n 's/^search=\(.*\) words=.*/\1/p' <<<"$line")"
    grep -q 'agree=yes' <<<"$line" || name="$name (NOT THE SAME WORDS)"
    add_row "$label: C++ $name vs the better of a loop and a sorted-letters map" \
      "$(figure store_us "$line")" "$(better_peer "$line")" us 1
    peer_rows "$label: C++ $name" "$line" map
  done < <("$build/bin/search_bench" "$list")
  while read -r line; do
    local name peer_name="the better of a loop and a sorted-letters dict"
    name="$(sed -n 's/^search=\(.*\) words=.*/\1/p' <<<"$line")"
    grep -q 'agree=yes' <<<"$line" || name="$name (NOT THE SAME WORDS)"
    grep -q 'regex_us=' <<<"$line" && peer_name="re.fullmatch over a list"
    add_row "$label: Python $name vs $peer_name" "$(figure store_us "$line")" \
      "$(better_peer "$line")" us 1
    grep -q 'map_us=' <<<"$line" && peer_rows "$label: Python $name" "$line" dict
  done < <(PYTHONPATH="$build/python" /usr/bin/python3 "$repo/bench/python_search.py" "$list")
}

print_rows() {
  {
    echo "work|ours|peer|ratio|target|met?"
    printf '%s\n' "${rows[@]}"
  } | column -t -s '|' -o ' | '
  rows=()
}

if [ "${COMPARE_ONLY:-}" = searches ]; then
  search_rows insane "$insane" "$runs"
  print_rows
  exit 0
fi
list_rows insane "$insane" "$build/bin/Full.Dic" "$large" "$build/bin/Full.Dic" "$runs" 1.1
# A new puzzle against the proof of the printed one: both load Full.Dic and run the solver.
read -r ours peer ours_cpu peer_cpu < <(time_pair generate \
  "$tool generate $build/bin/Full.Dic --seed 1" "$tool puzzle $build/bin/Full.Dic")
add_row "one new puzzle (zarnel-dic generate) vs solving the printed one (zarnel-dic puzzle)" \
  "$ours" "$peer" ms 4
print_rows
echo
echo "Pattern, anagram and rack searches:"
search_rows insane "$insane" "$runs"
print_rows
[ "${COMPARE_SCALING:-1}" = 0 ] && exit 0

# About Words words made from the insane list into OUT (see the top of the script).
make_list() {
  local words="$1" out="$2" total
  total="$(wc -l <"$insane")"
  if [ "$words" -le "$total" ]; then
    awk -v n="$words" -v t="$total" 'int(NR * n / t) != int((NR - 1) * n / t)' "$insane" >"$out"
  else
    awk -v n="$words" '{ line[NR - 1] = $0 }
      END { for (i = 0; i < n; ++i) { r = int(i / NR); k = i % NR
        print line[k] line[(k * 7919 + 104729 * r) % NR] } }' "$insane" >"$out"
  fi
}

echo
echo "How the costs grow with the list (lookup: the list itself, sorted for look; start-up: the"
echo "list as Full.Dic):"
for words in 10000 100000 500000 2000000 5000000; do
  list="$work/list-$words.txt"
  make_list "$words" "$list"
  LC_ALL=C sort "$list" >"$work/sorted-$words.txt"
  memory_target=1.1
  [ "$words" -lt 5000000 ] || memory_target=1.2
  list_rows "$words words" "$list" "" "$work/sorted-$words.txt" "" "${COMPARE_SCALE_RUNS:-5}" \
    "$memory_target"
done
print_rows
