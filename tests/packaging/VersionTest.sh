#!/usr/bin/env bash
# The one version and its date, as every place that shows them shows them: the programs'
# --version, the metainfo's newest release and the newest heading of the change log.
#   VersionTest.sh VERSION DATE CHANGELOG [METAINFO] -- PROGRAM...
set -uo pipefail
version=$1 date=$2 changelog=$3
shift 3
metainfo=""
[ "$1" != -- ] && { metainfo=$1; shift; }
shift
failures=0
expect() {
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1: expected '$3', got '$2'" >&2
    failures=$((failures + 1))
  fi
}

for program in "$@"; do
  expect "$(basename "$program") --version" "$("$program" --version)" \
    "$(basename "$program") (Zarnel) $version"
done
expect "the change log's newest version" "$(grep -m1 '^## ' "$changelog")" "## $version ($date)"
if [ -n "$metainfo" ]; then
  expect "the metainfo's newest release" "$(grep -m1 -o '<release [^>]*>' "$metainfo")" \
    "<release version=\"$version\" date=\"$date\"/>"
fi

[ "$failures" -eq 0 ] || exit 1
echo "version $version ($date) everywhere"
