#!/usr/bin/env bash
# Prints the web edition's load figures: a playable board against a baseline page fetching the same
# bytes (loopback), the longest task at 4x CPU throttling, and Lighthouse's mobile scores.
#   bench/web-load.sh [SITE_FOLDER] [ROUNDS]
# SITE_FOLDER is a site that scripts/build-web.sh built (build-web/site unless given).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
site=${1:-$root/build-web/site}
[ -f "$site/index.html" ] || { echo "No site in $site: run scripts/build-web.sh first" >&2; exit 1; }
# Lighthouse, an npm package of its own here: the tests need none of it.
lighthouse=$root/bench/web/node_modules/.bin/lighthouse
[ -x "$lighthouse" ] || npm ci --prefix "$root/bench/web" --no-audit --no-fund >&2
exec /usr/bin/python3 "$root/bench/web_load.py" "$site" "$lighthouse" "${2:-7}"
