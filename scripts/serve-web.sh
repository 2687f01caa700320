#!/usr/bin/env bash
# Serves the web edition that scripts/build-web.sh built, on http://127.0.0.1:PORT/ (8000 unless
# given), until interrupted.
#   scripts/serve-web.sh [PORT]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
site=${ZARNEL_WEB_SITE:-$root/build-web/site}
[ -f "$site/index.html" ] || { echo "No site in $site: run scripts/build-web.sh first" >&2; exit 1; }
exec /usr/bin/python3 "$root/web/serve.py" "$site" "${1:-8000}"
