#!/usr/bin/env bash
# Makes libzarnel-dev, the Debian package of the dictionary library for other programs: its
# headers, its static and its shared libraries, its CMake package and its pkg-config file, built
# with Debian's flags for /usr; and checks it: lintian reports no error, and a program built
# against the unpacked package with find_package and with pkg-config runs.
#   scripts/make-dev-deb.sh [BUILD-FOLDER]   (build-dev-deb by default)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh deb
repo=$PWD
build=$(mkdir -p "${1:-build-dev-deb}" && cd "${1:-build-dev-deb}" && pwd)
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
version=$(sed -n 's/^project(Zarnel VERSION \([^ ]*\).*/\1/p' CMakeLists.txt)
architecture=$(dpkg --print-architecture)
stage=$build/stage
rm -rf "$stage" && mkdir -p "$stage/DEBIAN"

# The static libraries first, then the shared ones, whose CMake package is the one kept: a
# program links the shared library unless it asks for the static one by its file.
for kind in static shared; do
  shared=OFF
  [ "$kind" = shared ] && shared=ON
  cmake -S . -B "$build/$kind" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DBUILD_SHARED_LIBS=$shared -DZARNEL_INSTALL=ON -DZARNEL_BUILD_GUI=OFF -DZARNEL_BUILD_TOOLS=OFF \
    -DZARNEL_BUILD_TESTS=OFF -DZARNEL_BUILD_BENCH=OFF -DZARNEL_BUILD_WEB=OFF \
    -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS" -DCMAKE_SHARED_LINKER_FLAGS="$LDFLAGS" >/dev/null
  cmake --build "$build/$kind" --target zarnel_dictionary zarnel_platform zarnel_platform_console
  for component in Development Runtime; do
    DESTDIR=$stage cmake --install "$build/$kind" --component "$component" >/dev/null
  done
done
find "$stage/usr/lib" -name '*.so.*' -type f -exec strip --strip-unneeded --remove-section=.comment {} +
find "$stage/usr/lib" -name '*.a' -exec strip --strip-debug --remove-section=.comment {} +

doc=$stage/usr/share/doc/libzarnel-dev
mkdir -p "$doc"
# The library is the project's own work, under the Expat licence of LICENSE.
{
  echo "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
  echo "Upstream-Name: Zarnel"
  echo
  echo "Files: *"
  echo "Copyright: $(sed -n 's/^Copyright (c) //p' LICENSE)"
  echo "License: Expat"
  sed -n '/^Copyright (c)/,$p' LICENSE | sed 's/^$/./; s/^/ /'
} >"$doc/copyright"
bash cmake/DebianChangelog.sh CHANGELOG.md libzarnel-dev "Kestrov Puzzle Works <zarnel@example.org>" |
  gzip -9n >"$doc/changelog.gz"
cat >"$stage/DEBIAN/control" <<CONTROL
Package: libzarnel-dev
Version: $version
Architecture: $architecture
Maintainer: Kestrov Puzzle Works <zarnel@example.org>
Section: libdevel
Priority: optional
Depends: libc6 (>= 2.34), libgcc-s1 (>= 3.4), libstdc++6 (>= 12)
Description: word lists as immutable, thread-safe word stores (C++20 library)
 The dictionary library of the Zarnel puzzle: word lists kept as
 prefix-compressed entries, loaded from plain text or the encoded form, looked
 up, listed by prefix, searched by pattern, anagram and rack, and saved.
 .
 This package holds the headers, the static and the shared libraries, the CMake
 package (find_package(Zarnel)) and the pkg-config file (zarnel-dictionary).
CONTROL
# The shared libraries: what a package that links them depends on, and the cache made again.
for library in "$stage"/usr/lib/*/libzarnel-*.so.*.*; do
  name=$(basename "$library" | sed 's/\.so\..*//')
  echo "$name ${version%%.*} libzarnel-dev (>= $version)"
done >"$stage/DEBIAN/shlibs"
echo "activate-noawait ldconfig" >"$stage/DEBIAN/triggers"
(cd "$stage" && find usr -type f -exec md5sum {} + >DEBIAN/md5sums)
deb=$build/libzarnel-dev_${version}_$architecture.deb
fakeroot dpkg-deb --build -Zxz "$stage" "$deb" >/dev/null
echo "Made $deb"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
libdir=usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for file in usr/include/zarnel/WordStore.h "$libdir/libzarnel-dictionary.a" \
  "$libdir/libzarnel-dictionary.so" "$libdir/pkgconfig/zarnel-dictionary.pc" \
  "$libdir/cmake/Zarnel/ZarnelConfig.cmake"; do
  [ -e "$unpacked/$file" ] || fail "the package lacks /$file"
done
ls "$unpacked/$libdir"/libzarnel-dictionary.so.*.* >/dev/null 2>&1 || fail "no shared library"

# A program of its own against the unpacked package, both ways, run with its shared library.
cat >"$unpacked/anagrams.cpp" <<'CPP'
#include <iostream>
#include "zarnel/WordStore.h"
int main() {
  const auto store = Zarnel::TWordStore::FromWords(std::vector<std::string>{"stare", "tears"});
  for (auto word : store.Anagrams("rates")) std::cout << word << ' ';
}
CPP
# shellcheck disable=SC2046
c++ "$unpacked/anagrams.cpp" -o "$unpacked/pc-anagrams" \
  $(PKG_CONFIG_PATH="$unpacked/$libdir/pkgconfig" pkg-config --cflags --libs zarnel-dictionary) ||
  fail "a program does not build with pkg-config"
ran=$(LD_LIBRARY_PATH="$unpacked/$libdir" "$unpacked/pc-anagrams") || true
[ "$ran" = "stare tears " ] || fail "the pkg-config program gave '$ran'"
mkdir "$unpacked/consumer"
cat >"$unpacked/consumer/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(Anagrams LANGUAGES CXX)
find_package(Zarnel CONFIG REQUIRED)
add_executable(anagrams ../anagrams.cpp)
target_link_libraries(anagrams PRIVATE Zarnel::dictionary)
CMAKE
cmake -S "$unpacked/consumer" -B "$unpacked/consumer/build" -G Ninja \
  -DCMAKE_PREFIX_PATH="$unpacked/usr" >/dev/null && cmake --build "$unpacked/consumer/build" >/dev/null ||
  fail "a program does not build with find_package"
ran=$(LD_LIBRARY_PATH="$unpacked/$libdir" "$unpacked/consumer/build/anagrams") || true
[ "$ran" = "stare tears " ] || fail "the find_package program gave '$ran'"

echo "lintian:"
lintian_out=$(lintian -I --tag-display-limit 0 "$deb" 2>&1) || true
echo "$lintian_out"
grep -Eq '^E: ' <<<"$lintian_out" && fail "lintian reports errors"

[ "$failures" -eq 0 ] || exit 1
echo "$deb: sound"
