#!/usr/bin/env bash
# The bash completion of zarnel-dic, run as bash-completion runs it, on a table of command lines.
#   CompletionTest.sh COMPLETION-SCRIPT
set -uo pipefail
# shellcheck disable=SC1091
source /usr/share/bash-completion/bash_completion
# shellcheck disable=SC1090
source "$1"

cd "$(mktemp -d)" || exit 1
trap 'rm -rf "$PWD"' EXIT
touch words.dic notes.txt

# The words offered for LINE, the word being completed last, sorted, on one line.
complete_line() {
  local line=$1
  read -ra COMP_WORDS <<<"$line"
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$line
  COMP_POINT=${#line}
  COMPREPLY=()
  _zarnel_dic zarnel-dic "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

failures=0
while IFS='|' read -r line expected; do
  actual=$(complete_line "$line")
  if [ "$actual" != "$expected" ]; then
    echo "FAIL: '$line': expected '$expected', got '$actual'" >&2
    failures=$((failures + 1))
  fi
done <<'CASES'
zarnel-dic |anagram check convert generate info list lookup match puzzle rack
zarnel-dic l|list lookup
zarnel-dic -|--help --version -V -h
zarnel-dic convert -|--force --help -f -h
zarnel-dic list --m|--max --min
zarnel-dic list --first |
zarnel-dic list --first a |notes.txt words.dic
zarnel-dic info w|words.dic
zarnel-dic convert words.dic |notes.txt words.dic
zarnel-dic lookup |notes.txt words.dic
zarnel-dic lookup words.dic z|
zarnel-dic check -- -|
zarnel-dic -h l|list lookup
zarnel-dic generate --|--common --date --force --help --level --output --seed
zarnel-dic generate --level |easy hard medium
zarnel-dic generate --level m|medium
zarnel-dic generate --seed |
zarnel-dic generate --common |notes.txt words.dic
zarnel-dic generate -o n|notes.txt
zarnel-dic match |
zarnel-dic match cat |notes.txt words.dic
zarnel-dic match cat words.dic |
zarnel-dic rack -|--help --min -h
zarnel-dic rack --min 2 |
zarnel-dic rack --min 2 tac |notes.txt words.dic
CASES

[ "$failures" -eq 0 ] || exit 1
echo "completion: all cases pass"
