#!/usr/bin/env bash
# Builds the word store's tests with ThreadSanitizer in build-tsan/ (or FOLDER) and runs them: a
# store's const members are called from many threads at once, and any write among them shows as a
# race here.
# Only the libraries and these tests are built, so it needs no Qt.
#   scripts/thread-tests.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-tsan}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZARNEL_SANITIZE_THREAD=ON \
  -DZARNEL_WERROR=ON -DZARNEL_BUILD_TESTS=ON -DZARNEL_BUILD_GUI=OFF \
  -DZARNEL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target word_store_tests
# Reading 512 MiB of /dev/zero tells nothing about threads, and costs ThreadSanitizer's memory.
TSAN_OPTIONS="halt_on_error=1 ${TSAN_OPTIONS:-}" "$build/bin/word_store_tests" \
  --gtest_filter='-*EndlessDevice*' --gtest_brief=1
