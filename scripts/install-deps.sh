#!/usr/bin/env bash
# Installs the Debian packages that the build, the game and the tests need, and only those missing.
#   scripts/install-deps.sh run|test|bench|deb
set -euo pipefail

common=(g++ cmake ninja-build pkg-config qt6-base-dev libqt6svg6 libxcb1-dev fonts-liberation
  wamerican-large wamerican scdoc librsvg2-bin)
case "${1:-run}" in
  run) packages=("${common[@]}") ;;
  test) packages=("${common[@]}" libgtest-dev libgmock-dev libbenchmark-dev clang-format man-db strace
    bash-completion zsh fish appstream desktop-file-utils xvfb xauth x11-utils
    dpkg-dev fakeroot lintian file binutils) ;;
  deb) packages=("${common[@]}" dpkg-dev fakeroot lintian file binutils) ;;
  bench) packages=("${common[@]}" libbenchmark-dev hyperfine wamerican-insane bsdextrautils time clang libclang-rt-14-dev) ;;
  *) echo "usage: $0 run|test|bench|deb" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends "${missing[@]}"
