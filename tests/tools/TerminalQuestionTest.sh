#!/usr/bin/env bash
# A save over an existing file asks "Overwrite FILE?" on a terminal, convert's and generate's
# alike: the file is replaced on yes and kept on no or at the end of the input, with exit status 1.
# The tool runs on a terminal of its own (script), its answer typed in.
#   TerminalQuestionTest.sh ZARNEL-DIC FULL-DIC
set -uo pipefail
tool=$1 full_dic=$2
command -v script >/dev/null || { echo "FAIL: script is not installed" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
printf 'cat dog\n' >words.txt

failures=0
while IFS='|' read -r name answer status kept_expected command; do
  printf 'old\n' >out
  # An empty answer is the end of the input.
  printf '%s' "${answer:+$answer$'\n'}" | script -qec "$tool $command" /dev/null >"$work/log" 2>&1
  actual=$?
  kept=yes
  [ "$(cat out)" = old ] || kept=no
  if [ "$actual" != "$status" ] || [ "$kept" != "$kept_expected" ] ||
    ! grep -q "Overwrite out? \[y/n\]" "$work/log"; then
    echo "FAIL: $name: exit status $actual, old file kept: $kept; terminal: $(cat "$work/log")" >&2
    failures=$((failures + 1))
  fi
done <<CASES
ConvertYes|y|0|no|convert words.txt out
ConvertNo|n|1|yes|convert words.txt out
GenerateYes|yes|0|no|generate $full_dic --seed 1 -o out
GenerateNo|n|1|yes|generate $full_dic --seed 1 -o out
GenerateEndOfInput||1|yes|generate $full_dic --seed 1 -o out
CASES

[ "$failures" -eq 0 ] || exit 1
echo "the question on a terminal: all cases pass"
