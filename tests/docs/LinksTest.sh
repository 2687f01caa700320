#!/usr/bin/env bash
# Every link between the project's pages leads somewhere: to a file that exists and, where it names
# a heading (#anchor), to a heading of that file, named as Markdown viewers name their anchors.
#   LinksTest.sh SOURCE-DIR
set -uo pipefail
cd "$1" || exit 2
failures=0

# A heading's anchor: lower case, code marks and punctuation dropped, spaces as hyphens.
anchors() {
  sed -n 's/^#\{1,6\} \(.*\)$/\1/p' "$1" | tr '[:upper:]' '[:lower:]' |
    sed -e 's/[^a-z0-9 _-]//g' -e 's/ /-/g'
}

pages=(README.md CHANGELOG.md docs/*.md fuzz/README.md)
for page in "${pages[@]}"; do
  folder=$(dirname "$page")
  # Links outside code blocks only: what a code block shows is not followed.
  while IFS= read -r link; do
    case $link in http://* | https://* | mailto:*) continue ;; esac
    file=${link%%#*} anchor=""
    [[ $link == *"#"* ]] && anchor=${link#*#}
    target=$page
    [ -n "$file" ] && target=$folder/$file
    if [ ! -e "$target" ]; then
      echo "FAIL: $page links to $link: no $target" >&2
      failures=$((failures + 1))
    elif [ -n "$anchor" ] && ! anchors "$target" | grep -qxF -- "$anchor"; then
      echo "FAIL: $page links to $link: $target has no heading #$anchor" >&2
      failures=$((failures + 1))
    fi
  done < <(awk '/^```/ { code = !code; next } !code' "$page" | grep -o '\](\([^)]*\))' |
    sed 's/^](\(.*\))$/\1/')
done

[ "$failures" -eq 0 ] || exit 1
echo "every link of ${#pages[@]} pages leads somewhere"
