#!/usr/bin/env bash
# CHANGELOG.md as a Debian changelog, newest version first, for the package's documentation: each
# "## VERSION (DATE)" section becomes an entry whose items are the section's list items.
#   DebianChangelog.sh CHANGELOG.md PACKAGE "MAINTAINER <ADDRESS>" > changelog
set -euo pipefail
changelog=$1 package=$2 maintainer=$3

# Versions released on one day are stamped a minute apart, the newest latest, as Debian wants each
# entry newer than the one below it.
same_day=0 last_day=""
entry_end() {
  if [ "$1" = "$last_day" ]; then same_day=$((same_day + 1)); else same_day=0 last_day=$1; fi
  printf '\n -- %s  %s\n\n' "$maintainer" "$(LC_ALL=C date -u -R -d "$1 12:00 UTC - $same_day minutes")"
}

# Items are gathered whole and wrapped, as a Debian changelog's lines stay within 80 columns.
item=""
flush_item() {
  [ -n "$item" ] && fold -s -w 74 <<<"$item" | sed -e '1s/^/  * /' -e '2,$s/^/    /' -e 's/ *$//'
  item=""
}

version="" date=""
while IFS= read -r line; do
  if [[ $line =~ ^##\ ([^ ]+)\ \(([0-9-]+)\)$ ]]; then
    flush_item
    [ -n "$version" ] && entry_end "$date"
    version=${BASH_REMATCH[1]} date=${BASH_REMATCH[2]}
    printf '%s (%s) unstable; urgency=medium\n\n' "$package" "$version"
  elif [ -n "$version" ] && [[ $line == "- "* ]]; then
    flush_item
    item=${line#- }
  elif [ -n "$item" ] && [[ $line == "  "* ]]; then
    item+=" ${line#  }"
  fi
done <"$changelog"
flush_item
[ -n "$version" ] && entry_end "$date"
