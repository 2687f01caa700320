#!/usr/bin/env bash
# Starts the program as careless or hostile shells do: its help or version written to a full disk
# or to a closed standard output, too few free file descriptors, too little memory. Each must end
# with the exit code given and one line on standard error that says why, never as though all were
# well, never with a crash inside the toolkit. A sanitizer's build cannot run under any memory
# limit at all (its shadow memory alone is larger), so SANITIZED=1 leaves those cases out.
#   ShellStartTest.sh PROGRAM SANITIZED
set -uo pipefail
program=$1
sanitized=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# expect CODE REGEX COMMAND: COMMAND, a shell command line that runs "$program", on Qt's offscreen
# platform, where a window could be shown.
expect() {
  local code=$1 expected=$2 command=$3
  (
    export program QT_QPA_PLATFORM=offscreen
    unset DISPLAY WAYLAND_DISPLAY
    eval "$command"
  ) 2>"$scratch/err"
  local status=$?
  if [ "$status" -ne "$code" ] || [ "$(wc -l <"$scratch/err")" -ne 1 ] ||
    ! grep -Eq "$expected" "$scratch/err"; then
    echo "FAIL: $command: exit code $status, error output: $(head -c 2000 "$scratch/err")" >&2
    failures=$((failures + 1))
  fi
}

unwritable='^zarnel: Unable to write to standard output$'
expect 2 "$unwritable" '"$program" --help >/dev/full'
expect 2 "$unwritable" '"$program" -V >/dev/full'
expect 2 "$unwritable" '"$program" --version >&-'
expect 2 "$unwritable" '"$program" -h >&-'

descriptors='^zarnel: too few file descriptors to start: [0-9]+ free, 32 needed \(ulimit -n %s\)$'
# shellcheck disable=SC2059 # the patterns are formats
for limit in 5 20 34; do
  expect 1 "$(printf "$descriptors" $limit)" "ulimit -n $limit; \"\$program\""
done
expect 1 "$(printf "$descriptors" 40)" 'ulimit -n 40; exec 3</dev/null 4</dev/null 5</dev/null 6</dev/null 7</dev/null 8</dev/null; "$program"'

if [ "$sanitized" = 1 ]; then
  echo "memory limits left out: a sanitizer's build cannot run under them"
else
  expect 1 '^zarnel: too little address space to start: [0-9]+ KiB free, [0-9]+ KiB needed \(ulimit -v 80000\)$' \
    'ulimit -v 80000; "$program"'
  expect 1 '^zarnel: too little address space to start: [0-9]+ KiB free, [0-9]+ KiB needed \(ulimit -v 300000\)$' \
    'ulimit -v 300000; "$program"'
  expect 1 '^zarnel: too little data memory to start: [0-9]+ KiB free, [0-9]+ KiB needed \(ulimit -d 20000\)$' \
    'ulimit -d 20000; "$program"'
fi

[ "$failures" -eq 0 ] || exit 1
echo "one line and the exit code for every hostile start"
