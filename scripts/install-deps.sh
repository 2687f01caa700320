#!/usr/bin/env bash
# Installs the Debian packages that the build, the game and the tests need, and only those missing.
#   scripts/install-deps.sh run|test|bench|deb|web
# test and web also install the web tests' npm packages (tests/web/package-lock.json) and the
# block list test's (tests/words/package-lock.json).
set -euo pipefail
cd "$(dirname "$0")/.."

common=(g++ cmake ninja-build pkg-config qt6-base-dev libqt6svg6 libxcb1-dev fonts-liberation
  wamerican-large wamerican scowl scdoc librsvg2-bin)
# The web edition and its browser tests. npm comes with some other builds of node; Debian's is
# installed only where there is none.
web=(emscripten chromium chromium-driver python3-selenium)
command -v npm >/dev/null || web+=(npm)
deb=(dpkg-dev fakeroot lintian file binutils)
# Debian's clang 14: the library, its consumers and the fuzz targets built with it, and the style
# checks.
clang=(clang libclang-rt-14-dev clang-format clang-tidy)
case "${1:-run}" in
  run) packages=("${common[@]}") ;;
  test) packages=("${common[@]}" libgtest-dev libgmock-dev libbenchmark-dev "${clang[@]}" man-db
    strace bash-completion zsh fish appstream desktop-file-utils xvfb xauth x11-utils doxygen
    pybind11-dev python3-pybind11 python3-dev python3-setuptools python3-venv python3-pip
    "${deb[@]}" "${web[@]}") ;;
  web) packages=("${common[@]}" "${web[@]}") ;;
  deb) packages=("${common[@]}" "${deb[@]}") ;;
  bench) packages=("${common[@]}" libbenchmark-dev hyperfine wamerican-insane bsdextrautils time clang libclang-rt-14-dev
    libmarisa-dev marisa pybind11-dev python3-pybind11 python3-dev) ;;
  *) echo "usage: $0 run|test|bench|deb|web" >&2; exit 2 ;;
esac

install_npm_packages() {
  case "${1:-run}" in test | web) ;; *) return 0 ;; esac
  [ tests/web/node_modules/.package-lock.json -nt tests/web/package-lock.json ] ||
    npm ci --prefix tests/web --no-audit --no-fund
  # Public profanity lists, test data for the block list only.
  [ tests/words/node_modules/.package-lock.json -nt tests/words/package-lock.json ] ||
    npm ci --prefix tests/words --no-audit --no-fund
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  install_npm_packages "${1:-run}"
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends "${missing[@]}"
install_npm_packages "${1:-run}"
