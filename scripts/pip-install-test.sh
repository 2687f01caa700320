#!/usr/bin/env bash
# `pip install .` of the checkout into a fresh virtual environment that sees Debian's packages
# (setuptools, pybind11), without build isolation, as a Python programmer installs it; then the
# module is imported and used there, and its type hints are found beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy of the checkout's files, so that the build leaves nothing in it.
mkdir "$work/checkout"
git ls-files -co --exclude-standard -- pyproject.toml setup.py CMakeLists.txt LICENSE python \
  dictionary platform/core | tar -cf - -T - | tar -xf - -C "$work/checkout"
/usr/bin/python3 -m venv --system-site-packages "$work/venv"
"$work/venv/bin/pip" install --no-build-isolation --no-input --quiet "$work/checkout"
cd "$work"
"$work/venv/bin/python" -c "import zarnel"
"$work/venv/bin/python" - <<'PY'
import pathlib
import zarnel

store = zarnel.WordStore(["stare", "tears", "rates", "cat"])
assert store.anagrams("aerst") == ["rates", "stare", "tears"], store.anagrams("aerst")
assert store.match("?a?") == ["cat"]
assert pathlib.Path(zarnel.__file__).parent.joinpath("zarnel-stubs", "__init__.pyi").is_file()
print(f"pip install: zarnel {zarnel.__version__} imported and used from a virtual environment")
PY
