#!/usr/bin/env bash
# The fuzz targets built by fuzz/build.sh, then each run once over its kept corpus: what the fuzzer
# found stays fixed in the libFuzzer build as in the replays.
#   FuzzTargetsTest.sh SOURCE-DIR WORK-DIR
set -euo pipefail
source_dir=$1 work=$2
rm -rf "$work"
bash "$source_dir/fuzz/build.sh" "$work"
for target in "$source_dir"/fuzz/targets/*Fuzz.cpp; do
  name=$(basename "$target" .cpp)
  "$work/$name" -runs=0 "$source_dir/fuzz/corpus/$name" >"$work/$name.log" 2>&1 ||
    { cat "$work/$name.log" >&2; echo "FAIL: $name over its corpus" >&2; exit 1; }
  echo "ok: $name over $(find "$source_dir/fuzz/corpus/$name" -type f | wc -l) inputs"
done
rm -rf "$work"
