#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer under ASan and UBSan, straight from the sources.
#   fuzz/build.sh [OUTPUT_DIR]   (default: build-fuzz beside the sources)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/build-fuzz}"
mkdir -p "$out"

flags=(-std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
  -I"$root/fuzz/targets" -I"$root/tests/dictionary" -I"$root/dictionary/include"
  -I"$root/dictionary/src/format" -I"$root/dictionary/src/index" -I"$root/dictionary/src/store"
  -I"$root/dictionary/src/game" -I"$root/dictionary/src/settings" -I"$root/dictionary/src"
  -I"$root/platform/core/include" -I"$root/platform/core/src"
  -I"$root/tests/support"
  # The installed game's folder, which the settings tell from others; the targets install nothing.
  '-DZARNEL_INSTALLED_PROGRAM_FOLDER="/usr/local/lib/zarnel/"')
# Jobs run side by side, as many at once as CMAKE_BUILD_PARALLEL_LEVEL says (the cores by
# default); any failing one fails the build.
most_jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
jobs=()
finish() {
  for job in "${jobs[@]}"; do wait "$job"; done
  jobs=()
}
start() {
  [ ${#jobs[@]} -ge "$most_jobs" ] && finish
  "$@" &
  jobs+=($!)
}

# The libraries and the tests' plain readers are compiled once, without the fuzzer's main, and
# linked into every target.
objects=()
for source in "$root"/dictionary/src/*/*.cpp "$root"/platform/core/src/*.cpp \
  "$root"/tests/support/*.cpp; do
  object="$out/$(basename "$(dirname "$(dirname "$source")")")_$(basename "$source" .cpp).o"
  start clang++ \
    "${flags[@]/-fsanitize=fuzzer,address,undefined/-fsanitize=fuzzer-no-link,address,undefined}" \
    -c "$source" -o "$object"
  objects+=("$object")
done
finish

for target in "$root"/fuzz/targets/*Fuzz.cpp; do
  name="$(basename "$target" .cpp)"
  start clang++ "${flags[@]}" "$target" "${objects[@]}" -o "$out/$name"
done
finish
echo "built in $out: $(cd "$out" && ls -- *Fuzz | tr '\n' ' ')"
