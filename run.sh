#!/usr/bin/env bash
# Installs what is missing, builds the release build into build/ and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DZARNEL_BUILD_TESTS=OFF -DZARNEL_BUILD_BENCH=OFF
cmake --build build
echo "Built: $(ls build/bin | tr '\n' ' ')"
# The game finds Full.Dic beside it in build/bin; without a desktop it says so and ends.
exec build/bin/zarnel
