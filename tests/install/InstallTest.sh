#!/usr/bin/env bash
# The dictionary library as another project uses it. It is built and installed into a temporary
# prefix, static and then shared, and two small consumers (one on TDic, one on the word store
# alone) are built against each prefix twice, with
# find_package and with pkg-config, and run. The shared build turns the tests off by BUILD_TESTING
# alone, and must then need no GoogleTest. A third build takes the sources in with add_subdirectory,
# beside the parent project's own targets platform, dictionary and docs, and must need neither Qt
# nor GoogleTest.
#   InstallTest.sh SOURCE-DIR WORK-DIR
set -euo pipefail
source_dir=$1 work=$2
consumer_dir=$(dirname "$0")/consumer
rm -rf "$work"
mkdir -p "$work"

printf 'cat Dog bee\nbat cow\nbeetle be\n' >"$work/words.txt"
expected=$'cat found\nzebra missing\nbat\nbee\ncat\ncow'
check_run() {
  local what=$1
  shift
  local actual
  actual=$("$@" "$work/words.txt" cat zebra)
  if [ "$actual" != "$expected" ]; then
    echo "FAIL: $what printed:" >&2
    echo "$actual" >&2
    exit 1
  fi
  echo "ok: $what"
}
quiet() { "$@" >"$work/log" 2>&1 || { cat "$work/log" >&2; exit 1; }; }

for linking in static shared; do
  prefix=$work/prefix-$linking
  if [ $linking = shared ]; then
    options=(-DBUILD_SHARED_LIBS=ON -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON)
  else
    options=(-DBUILD_SHARED_LIBS=OFF -DZARNEL_BUILD_TESTS=OFF)
  fi
  quiet cmake -S "$source_dir" -B "$work/build-$linking" -G Ninja -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${options[@]}" -DZARNEL_BUILD_GUI=OFF -DZARNEL_BUILD_TOOLS=OFF -DZARNEL_BUILD_BENCH=OFF
  quiet cmake --build "$work/build-$linking"
  quiet cmake --install "$work/build-$linking"
  for file in include/zarnel/WordStore.h include/zarnel/dictionary/UDict.h \
    include/zarnel/platform/ConsoleUi.h \
    lib/cmake/Zarnel/ZarnelConfig.cmake lib/pkgconfig/zarnel-dictionary.pc; do
    [ -f "$prefix/$file" ] || { echo "FAIL: $linking install lacks $file" >&2; exit 1; }
  done
  # Only what the public headers need is installed, and that is all they need: each one compiles
  # on its own against the prefix.
  while IFS= read -r header; do
    printf '#include "%s"\n' "$header" >"$work/header.cpp"
    quiet "${CXX:-c++}" -std=c++20 -fsyntax-only -I"$prefix/include" "$work/header.cpp"
  done < <(cd "$prefix/include" && find . -name '*.h' | sed 's|^\./||')
  if [ $linking = shared ]; then
    [ -L "$prefix/lib/libzarnel-dictionary.so" ] || { echo "FAIL: no shared library" >&2; exit 1; }
  fi

  quiet cmake -S "$consumer_dir" -B "$work/consumer-$linking" -G Ninja \
    -DCMAKE_PREFIX_PATH="$prefix"
  quiet cmake --build "$work/consumer-$linking"
  check_run "find_package, $linking" "$work/consumer-$linking/consumer"
  check_run "find_package, word store, $linking" "$work/consumer-$linking/store-consumer"

  # The language standard comes from the .pc file, as every flag the headers need.
  # shellcheck disable=SC2046
  quiet "${CXX:-c++}" "$consumer_dir/Consumer.cpp" -o "$work/pc-consumer-$linking" \
    $(PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config --cflags --libs zarnel-dictionary)
  LD_LIBRARY_PATH="$prefix/lib" check_run "pkg-config, $linking" "$work/pc-consumer-$linking"
  # shellcheck disable=SC2046
  quiet "${CXX:-c++}" "$consumer_dir/StoreConsumer.cpp" -o "$work/pc-store-$linking" \
    $(PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config --cflags --libs zarnel-dictionary)
  LD_LIBRARY_PATH="$prefix/lib" check_run "pkg-config, word store, $linking" "$work/pc-store-$linking"
done

quiet cmake -S "$consumer_dir" -B "$work/consumer-subdirectory" -G Ninja \
  -DZARNEL_SOURCE_DIR="$source_dir" -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
quiet cmake --build "$work/consumer-subdirectory"
check_run "add_subdirectory" "$work/consumer-subdirectory/consumer"
check_run "add_subdirectory, word store" "$work/consumer-subdirectory/store-consumer"
rm -rf "$work"
