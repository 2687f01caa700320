#!/usr/bin/env bash
# Installs what is missing, builds the test build (ASan + UBSan, warnings as errors) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh test
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZARNEL_SANITIZE=ON -DZARNEL_WERROR=ON \
  -DZARNEL_BUILD_TESTS=ON
cmake --build build-test
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-test --output-on-failure -j "$(nproc)"
scripts/thread-tests.sh
scripts/python-tests.sh
