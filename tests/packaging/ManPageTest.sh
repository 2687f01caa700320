#!/usr/bin/env bash
# A manual page renders with man -l without a warning, has the sections a reader looks for, and,
# for a program given, names every command and option that the program's --help names, and
# holds every phrase given after it.
#   ManPageTest.sh PAGE.gz [PROGRAM [PHRASE...]]
set -euo pipefail
page=$1
program=${2:-}
phrases=("${@:3}")
failures=0
fail() {
  echo "FAIL: $page: $*" >&2
  failures=$((failures + 1))
}

# Read from standard input, so that man opens no file of its own in a folder it may not enter.
rendered=$(MANWIDTH=200 MAN_KEEP_FORMATTING= man --warnings -E ascii -l - <"$page" 2>warnings.txt) ||
  fail "man -l failed"
[ -s warnings.txt ] && fail "warnings: $(cat warnings.txt)"
rm -f warnings.txt

for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" FILES EXAMPLES "SEE ALSO"; do
  grep -qx "$section" <<<"$rendered" || fail "no section $section"
done
grep -q '@[A-Z_]*@' <<<"$rendered" && fail "an unreplaced @NAME@ is left"

if [ -n "$program" ]; then
  help=$("$program" --help)
  # The commands, where the program has any, are the help's indented lines that start with the
  # program's name.
  commands=$(sed -n "s/^  $(basename "$program") \([a-z]*\).*/\1/p" <<<"$help")
  grep -q "^Usage: .* COMMAND" <<<"$help" && [ -z "$commands" ] && fail "the help lists no command"
  for command in $commands; do
    grep -Eq "^ +$command( |$)" <<<"$rendered" || fail "command $command is not described"
  done
  for option in $(grep -oE -- '(^|[ [,])--?[a-zA-Z][a-z-]*' <<<"$help" | tr -d ' [,' | sort -u); do
    grep -q -- "$option" <<<"$rendered" || fail "option $option is not described"
  done
fi
# Phrases are looked for in the page's text with its lines joined.
joined=$(tr -s ' \n' ' ' <<<"$rendered")
for phrase in "${phrases[@]}"; do
  grep -qF -- "$phrase" <<<"$joined" || fail "does not say \"$phrase\""
done

[ "$failures" -eq 0 ] || exit 1
echo "$page: rendered, complete"
