#!/usr/bin/env bash
# `pip install .` of the checkout into a fresh virtual environment that sees Debian's packages
# (setuptools, pybind11), without build isolation, as a Python programmer installs it; then the
# module is imported and used there, and its type hints are found beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy of the checkout's files, so that the build leaves nothing in it; out of git, the folders
# as they are.
mkdir "$work/checkout"
files=(pyproject.toml setup.py CMakeLists.txt LICENSE python dictionary platform/core)
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -co --exclude-standard -- "${files[@]}" | tar -cf - -T - | tar -xf - -C "$work/checkout"
else
  tar -cf - "${files[@]}" | tar -xf - -C "$work/checkout"
fi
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
