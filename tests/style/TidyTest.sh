#!/usr/bin/env bash
# clang-tidy with the repository's .clang-tidy over every source of the project that the build
# compiles, and the project's headers they include; any finding fails, as its WarningsAsErrors
# says. Sources the build generates are not the project's to tidy.
#   TidyTest.sh RUN-CLANG-TIDY SOURCE-DIR BUILD-DIR
set -euo pipefail
run_clang_tidy=$1 source_dir=$(cd "$2" && pwd) build_dir=$(cd "$3" && pwd)
quote() { sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$1"; }
sources="^$(quote "$source_dir")/(?!$(quote "${build_dir#"$source_dir"/}")/)"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
"$run_clang_tidy" -p "$build_dir" -quiet -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" \
  -header-filter="^$(quote "$source_dir")/(dictionary|platform|puzzle|tools|utils|web)/" \
  "$sources" >"$log" 2>&1 || status=$?
checked=$(grep -c '^clang-tidy' "$log" || true)
if [ "$status" -ne 0 ] || [ "$checked" -eq 0 ]; then
  sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E -A3 '(warning|error):' >&2 || cat "$log" >&2
  echo "FAIL: clang-tidy over $checked sources" >&2
  exit 1
fi
echo "$checked sources tidy"
