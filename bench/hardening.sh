#!/usr/bin/env bash
# Loads files far beyond a usual word list with a release zarnel-dic and prints, for each, whether
# it loaded, its entries, and the peak memory of the whole process against the file's size:
# a 50 MB plain-text list, one line of 10 MB, a file without a line end, 10 MB of NULs, words of
# 300 letters, and the encoded form of the 50 MB list.
#   bench/hardening.sh [BUILD_DIR]   (default: build-bench, built here when zarnel-dic is missing)
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$repo/build-bench}"
insane=/usr/share/dict/american-english-insane
tool="$build/bin/zarnel-dic"
if [ ! -x "$tool" ]; then
  "$repo/scripts/install-deps.sh" bench >&2
  cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZARNEL_BUILD_TESTS=OFF >&2
  cmake --build "$build" --target zarnel-dic >&2
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Seven suffixed copies of the insane list: some 50 MB of mostly distinct words.
for suffix in '' s ed ing er ly ness; do sed "s/\$/$suffix/" "$insane"; done >"$work/big.txt"
head -c $((10 << 20)) /dev/zero | tr '\0' 'q' >"$work/one-line.txt"
printf 'cat dog emu' >"$work/no-line-end.txt"
head -c $((10 << 20)) /dev/zero >"$work/nuls.txt"
awk 'BEGIN { srand(300); for (i = 0; i < 20000; i++) { w = ""
  for (j = 0; j < 300; j++) w = w sprintf("%c", 97 + int(rand() * 3)); print w } }' >"$work/long-words.txt"
"$tool" convert "$work/big.txt" "$work/big.dic" --force >/dev/null

# Peak resident memory of a command in kilobytes, when GNU time is there to tell it.
peak_kb() {
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -f %M -o "$work/peak" "$@" >"$work/out" 2>"$work/err" || true
    cat "$work/peak" | tail -n 1
  else
    "$@" >"$work/out" 2>"$work/err" || true
    echo "-"
  fi
}

{
  echo "file|bytes|result|entries|peak memory (KB)|peak per file byte"
  for name in big.txt big.dic one-line.txt no-line-end.txt nuls.txt long-words.txt; do
    file="$work/$name"
    bytes=$(stat -c %s "$file")
    peak=$(peak_kb "$tool" info "$file")
    entries=$(sed -n 's/^entries: //p' "$work/out")
    result=$([ -n "$entries" ] && echo loaded || head -n 1 "$work/err")
    ratio=$(awk -v p="$peak" -v b="$bytes" 'BEGIN { if (p == "-" || b == 0) print "-"; else printf "%.2f", p * 1024 / b }')
    echo "$name|$bytes|$result|${entries:--}|$peak|$ratio"
  done
} | column -t -s '|' -o ' | '
