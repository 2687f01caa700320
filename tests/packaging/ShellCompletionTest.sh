#!/usr/bin/env bash
# The completions of zarnel and zarnel-dic in bash, zsh and fish, each run as its shell runs it, on
# one table of command lines: the words each shell offers for the last word of the line, folders
# without their trailing "/", sorted.
#   ShellCompletionTest.sh COMPLETION-FOLDER
set -uo pipefail
folder=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
for shell in zsh fish; do
  command -v "$shell" >/dev/null || { echo "FAIL: $shell is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The shells keep their histories and settings here, not in the user's home.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
mkdir -p "$HOME" "$work/files/sub" && cd "$work/files" || exit 1
touch words.dic notes.txt today.puzzle

# The offered words as one line.
tidy() {
  sed 's|/$||' | sort -u | tr '\n' ' ' | sed 's/ $//'
}

bash_offers() {
  bash --norc --noprofile -c '
    source /usr/share/bash-completion/bash_completion
    source "$1/zarnel"; source "$1/zarnel-dic"
    line=$2
    read -ra COMP_WORDS <<<"$line"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1)) COMP_LINE=$line COMP_POINT=${#line} COMPREPLY=()
    function=$(complete -p "${COMP_WORDS[0]}" | sed -n "s/.*-F \([^ ]*\) .*/\1/p")
    "$function" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}"' _ "$folder" "$1"
}

zsh_offers() {
  zsh -f "$here/ZshCompletions.zsh" "$folder" "$1"
}

fish_offers() {
  fish --no-config -c 'source $argv[1]/zarnel.fish; source $argv[1]/zarnel-dic.fish
    complete -C $argv[2]' "$folder" "$1" | cut -f1
}

failures=0
while IFS='|' read -r shells line expected; do
  [ "$shells" = all ] && shells="bash zsh fish"
  for shell in $shells; do
    actual=$("${shell}_offers" "$line" | tidy)
    if [ "$actual" != "$expected" ]; then
      echo "FAIL: $shell, '$line': expected '$expected', got '$actual'" >&2
      failures=$((failures + 1))
    fi
  done
done <<'CASES'
all|zarnel |sub today.puzzle
all|zarnel t|today.puzzle
all|zarnel -|--help --level --today --version -V -h
all|zarnel --l|--level
all|zarnel --today --l|--level
all|zarnel --today -|--help --level --version -V -h
all|zarnel --today --level |easy hard medium
bash fish|zarnel --today |
all|zarnel --level |easy hard medium
all|zarnel --today t|
all|zarnel -- t|today.puzzle
all|zarnel-dic |anagram check convert generate info list lookup match puzzle rack
all|zarnel-dic l|list lookup
all|zarnel-dic -|--help --version -V -h
all|zarnel-dic convert -|--force --help -f -h
all|zarnel-dic convert words.dic n|notes.txt
all|zarnel-dic list --m|--max --min
all|zarnel-dic info w|words.dic
all|zarnel-dic lookup w|words.dic
all|zarnel-dic lookup words.dic z|
all|zarnel-dic puzzle t|today.puzzle
all|zarnel-dic puzzle words.dic t|today.puzzle
all|zarnel-dic generate --common n|notes.txt
all|zarnel-dic generate -o t|today.puzzle
all|zarnel-dic generate --|--common --date --force --help --level --output --seed
all|zarnel-dic generate --level |easy hard medium
all|zarnel-dic m|match
all|zarnel-dic match |
all|zarnel-dic match cat w|words.dic
all|zarnel-dic anagram tac n|notes.txt
all|zarnel-dic rack --m|--min
all|zarnel-dic rack tac --min |
all|zarnel-dic rack tac --min 2 w|words.dic
CASES

[ "$failures" -eq 0 ] || exit 1
echo "completions of zarnel and zarnel-dic in bash, zsh and fish: all cases pass"
