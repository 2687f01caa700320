#!/usr/bin/env bash
# Fuzzes one target for a while, starting from its kept corpus, then merges what it found back
# into fuzz/corpus/TARGET, keeping only inputs that reach new code. Findings land in the work folder.
#   fuzz/run.sh TARGET [SECONDS] [JOBS]     e.g. fuzz/run.sh LookupFuzz 600 4
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
target="$1"
seconds="${2:-300}"
jobs="${3:-2}"
out="$root/build-fuzz"
"$root/fuzz/build.sh" "$out"

work="$out/work-$target"
mkdir -p "$work/found" "$work/artifacts" "$root/fuzz/corpus/$target"
cp -n "$root/fuzz/corpus/$target"/* "$work/found/" 2>/dev/null || true
"$out/$target" -fork="$jobs" -max_len=16384 -max_total_time="$seconds" -ignore_crashes=1 \
  -artifact_prefix="$work/artifacts/" "$work/found" 2>&1 | tee "$work/log.txt" | grep -E '^#|crash' || true
# Edges only, not hit counts, so that the kept corpus stays a few dozen inputs.
"$out/$target" -merge=1 -use_counters=0 "$root/fuzz/corpus/$target" "$work/found" > /dev/null 2>&1
echo "corpus: $(ls "$root/fuzz/corpus/$target" | wc -l) inputs; findings: $(ls "$work/artifacts" | wc -l) in $work/artifacts"
