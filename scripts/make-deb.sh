#!/usr/bin/env bash
# Makes the Debian package of the game, the tool and the Python module and checks it: lintian, pedantic and with its
# informational tags, must report no error, no warning and no hardening tag; every program in it
# must be hardened and stripped as Debian's are; the dependencies must be run-time packages (no
# -dev); and the unpacked package must hold every file it promises, with a tool that finds the
# packaged Full.Dic.
#   scripts/make-deb.sh [BUILD-FOLDER]   (build-deb by default; installs what is missing)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh deb

build=${1:-build-deb}
# The flags Debian's own packages are built with, every hardening feature on.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DZARNEL_BUILD_TESTS=OFF -DZARNEL_BUILD_BENCH=OFF -DZARNEL_INSTALL=OFF -DZARNEL_TOOL_STATIC=OFF \
  -DZARNEL_INSTALL_GAME_LINK_DIR=games -DZARNEL_BUILD_PYTHON=ON -DPython3_EXECUTABLE=/usr/bin/python3 \
  -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" \
  -DCMAKE_SHARED_LINKER_FLAGS="$LDFLAGS"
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
icons=usr/share/icons/hicolor
files=(usr/games/zarnel usr/bin/zarnel-dic usr/lib/zarnel/zarnel usr/lib/zarnel/Full.Dic
  usr/lib/zarnel/days/2000.txt usr/lib/zarnel/days/2100.txt
  usr/share/man/man6/zarnel.6.gz usr/share/man/man1/zarnel-dic.1.gz
  usr/share/applications/org.example.zarnel.desktop usr/share/metainfo/org.example.zarnel.metainfo.xml
  "$icons/scalable/apps/zarnel.svg" usr/share/doc/zarnel/copyright usr/share/doc/zarnel/changelog.gz
  usr/share/lintian/overrides/zarnel usr/lib/python3/dist-packages/zarnel-stubs/__init__.pyi)
for command in zarnel zarnel-dic; do
  files+=("usr/share/bash-completion/completions/$command" "usr/share/zsh/vendor-completions/_$command"
    "usr/share/fish/vendor_completions.d/$command.fish")
done
for file in "${files[@]}"; do
  [ -e "$unpacked/$file" ] || fail "the package lacks /$file"
done
for size in 16 32 48 64 128 256; do
  icon=$icons/${size}x$size/apps/zarnel.png
  file -b "$unpacked/$icon" | grep -q "^PNG image data, $size x $size," ||
    fail "/$icon is not a PNG of $size x $size pixels: $(file -b "$unpacked/$icon")"
done
[ -d "$unpacked/usr/include" ] && fail "the package holds the library's headers"
# The game run from its install folder keeps every user's choice out of it, so it must know it.
grep -qaF /usr/lib/zarnel/ "$unpacked/usr/lib/zarnel/zarnel" ||
  fail "/usr/lib/zarnel/zarnel does not know its install folder /usr/lib/zarnel/"
# The module for Debian's Python, which imports it from dist-packages.
ls "$unpacked"/usr/lib/python3/dist-packages/zarnel.cpython-3*-*.so >/dev/null 2>&1 ||
  fail "the package lacks the Python module in /usr/lib/python3/dist-packages"
anagrams=$(PYTHONPATH="$unpacked/usr/lib/python3/dist-packages" /usr/bin/python3 -c \
  'import zarnel; print(" ".join(zarnel.WordStore(["rates", "stare", "cat"]).anagrams("tears")))') ||
  true
[ "$anagrams" = "rates stare" ] || fail "the packaged Python module did not work: $anagrams"
found=$("$unpacked/usr/bin/zarnel-dic" lookup zebra) || true
[ "$found" = $'zebra\tfound' ] || fail "the packaged tool did not find zebra in its Full.Dic: $found"
# A late date from the packaged dated answers: nothing said about them.
dated=$("$unpacked/usr/bin/zarnel-dic" generate --date 2100-12-31 2>&1 >/dev/null) ||
  fail "the packaged tool made no puzzle of 31 December 2100"
[ -z "$dated" ] || fail "the packaged tool did not use its dated answers: $dated"

# Every program: position independent, relocations read-only and bound at start, stack protector
# and checked functions linked in, no symbol table and no .comment section left.
for program in usr/lib/zarnel/zarnel usr/bin/zarnel-dic; do
  elf=$unpacked/$program
  readelf -h "$elf" | grep -q 'Type: *DYN' || fail "/$program is not position independent"
  readelf -lW "$elf" | grep -q GNU_RELRO || fail "/$program has no read-only relocations"
  readelf -dW "$elf" | grep -Eq 'BIND_NOW|FLAGS_1.* NOW' || fail "/$program is not bound at start"
  symbols=$(readelf --dyn-syms -W "$elf")
  grep -q '__stack_chk_fail' <<<"$symbols" || fail "/$program has no stack protector"
  grep -Eq '__[a-z_]+_chk(@| |$)' <<<"$symbols" || fail "/$program uses no checked functions"
  sections=$(readelf -SW "$elf")
  grep -Eq '\.symtab|\.comment|\.debug_' <<<"$sections" && fail "/$program is not stripped"
done

echo "lintian:"
lintian_out=$(lintian --pedantic -I --tag-display-limit 0 "$deb" 2>&1) || true
echo "$lintian_out"
grep -Eq '^[EW]: ' <<<"$lintian_out" && fail "lintian reports errors or warnings"
grep -q 'hardening-' <<<"$lintian_out" && fail "lintian reports a hardening tag"

[ "$failures" -eq 0 ] || exit 1
echo "$deb: sound"
