#!/usr/bin/env bash
# Builds the Python module zarnel in build-python/ (or FOLDER; a release build: Debian's python3
# cannot load a module built with the sanitizers) and runs its unittest tests with Debian's
# /usr/bin/python3, the interpreter whose pybind11 and headers the module is built for; then
# installs it with pip into a virtual environment (scripts/pip-install-test.sh).
#   scripts/python-tests.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-python}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZARNEL_BUILD_PYTHON=ON \
  -DZARNEL_WERROR=ON -DZARNEL_BUILD_GUI=OFF -DZARNEL_BUILD_TOOLS=OFF -DZARNEL_BUILD_TESTS=OFF \
  -DZARNEL_BUILD_BENCH=OFF -DPython3_EXECUTABLE=/usr/bin/python3 >/dev/null
cmake --build "$build" --target zarnel_python
PYTHONPATH="$(cd "$build" && pwd)/python" /usr/bin/python3 -m unittest discover -s python/tests
scripts/pip-install-test.sh
