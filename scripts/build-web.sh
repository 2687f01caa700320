#!/usr/bin/env bash
# Builds the web edition into build-web/site/ (or FOLDER/site/): the game compiled to WebAssembly,
# its page, Full.Dic (the common words are built into the module) and its dated answers, the
# manifest, the icons and the service worker, each text file beside a gzipped twin for servers
# that send those. Copy the site folder to any static host.
#   scripts/build-web.sh [FOLDER]
# ZARNEL_FULL_DIC=FILE takes a Full.Dic already made instead of building zarnel-dic for it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(mkdir -p "${1:-$root/build-web}" && cd "${1:-$root/build-web}" && pwd)
site=$build/site
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-6}
# Debian's emscripten runs its tools with the node on the PATH; a node that is not Debian's own finds
# Debian's modules only here.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
word_list=${ZARNEL_WORD_LIST:-/usr/share/dict/american-english-large}

full_dic=${ZARNEL_FULL_DIC:-}
if [ -z "$full_dic" ]; then
  cmake -S "$root" -B "$build/native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZARNEL_BUILD_GUI=OFF \
    -DZARNEL_BUILD_TESTS=OFF -DZARNEL_BUILD_BENCH=OFF -DZARNEL_INSTALL=OFF \
    -DZARNEL_WORD_LIST="$word_list" >/dev/null
  cmake --build "$build/native" --target zarnel_full_dic
  full_dic=$build/native/bin/Full.Dic
fi

rm -rf "$site"
emcmake cmake -S "$root" -B "$build/wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DZARNEL_WEB_SITE_DIR="$site" >/dev/null
cmake --build "$build/wasm" --target zarnel-web

cp "$root"/web/site/* "$site/"
# The desktop's icon, and drawn from it the pictures that installed pages show: at the two sizes
# that browsers ask for, and a maskable one on a cream ground whose square stays within the
# middle circle that any mask's shape keeps.
icon=$root/data/desktop/zarnel.svg
cp "$icon" "$site/icon.svg"
for size in 192 512; do
  rsvg-convert --width $size --height $size --output "$site/icon-$size.png" "$icon"
done
rsvg-convert --width 336 --height 336 --page-width 512 --page-height 512 --left 88 --top 88 \
  --background-color '#FFFFEA' --output "$site/icon-maskable-512.png" "$icon"
cp "$full_dic" "$site/Full.Dic"
[ -f "$full_dic.copyright" ] && cp "$full_dic.copyright" "$site/Full.Dic.copyright"
# The dated answers the build made beside Full.Dic: the page fetches the year of each date it opens.
days=$(dirname "$full_dic")/days
if [ -d "$days" ]; then
  cp -r "$days" "$site/days"
else
  echo "No dated answers in $days: a date's puzzle will be made from 1 January, slowly" >&2
fi

# The service worker keeps what a visit fetches; its version changes with any of those bytes.
cached=(./ index.html style.css zarnel-web.js zarnel-web.wasm Full.Dic manifest.webmanifest icon.svg
  icon-192.png icon-512.png icon-maskable-512.png)
for script in "$root"/web/site/*.js; do
  [ "$(basename "$script")" = sw.js ] || cached+=("$(basename "$script")")
done
# The dated answers, kept as they are fetched, count for the version too.
shopt -s nullglob
dated=("$site"/days/*.txt)
version=$(cd "$site" && cat "${cached[@]:1}" "${dated[@]}" | sha256sum | cut -c1-16)
files=$(printf "'%s', " "${cached[@]}")
sed -i -e "s/@VERSION@/$version/" -e "s|@FILES@|${files%, }|" "$site/sw.js"

for file in "$site"/*.{html,js,css,wasm,webmanifest,svg} "$site/Full.Dic" "${dated[@]}"; do
  gzip -9 -n -k -f "$file"
done
echo "Built $site"
