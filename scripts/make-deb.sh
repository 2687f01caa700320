#!/usr/bin/env bash
# Makes the Debian package of the game and the tool in build-deb/ and checks it: lintian must
# report no error, the dependencies must be run-time packages (no -dev), and the unpacked package
# must hold every file it promises, with a tool that finds the packaged Full.Dic.
#   scripts/make-deb.sh        (installs what is missing, lintian included)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh deb

build=build-deb
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DZARNEL_BUILD_TESTS=OFF -DZARNEL_BUILD_BENCH=OFF -DZARNEL_INSTALL=OFF -DZARNEL_TOOL_STATIC=OFF \
  -DZARNEL_INSTALL_GAME_LINK_DIR=games
cmake --build "$build"
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/*.deb)
echo "Made $deb"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6widgets6 libqt6svg6; do
  grep -q "\b$package\b" <<<"$depends" || fail "the package does not depend on $package"
done
grep -q -- '-dev\b' <<<"$depends" && fail "the package depends on a -dev package"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
for file in usr/games/zarnel usr/bin/zarnel-dic usr/lib/zarnel/zarnel usr/lib/zarnel/Full.Dic \
  usr/share/man/man6/zarnel.6.gz usr/share/man/man1/zarnel-dic.1.gz \
  usr/share/bash-completion/completions/zarnel-dic usr/share/applications/org.example.zarnel.desktop \
  usr/share/icons/hicolor/scalable/apps/zarnel.svg usr/share/metainfo/org.example.zarnel.metainfo.xml \
  usr/share/doc/zarnel/copyright usr/share/doc/zarnel/changelog.gz; do
  [ -e "$unpacked/$file" ] || fail "the package lacks /$file"
done
[ -d "$unpacked/usr/include" ] && fail "the package holds the library's headers"
found=$("$unpacked/usr/bin/zarnel-dic" lookup zebra) || true
[ "$found" = $'zebra\tfound' ] || fail "the packaged tool did not find zebra in its Full.Dic: $found"

echo "lintian:"
lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian reports errors"

[ "$failures" -eq 0 ] || exit 1
echo "$deb: sound"
