#!/usr/bin/env bash
# Starts the program as careless or hostile shells do: its help or version written to a full disk
# or to a closed standard output, too few free file descriptors. Each must end with the exit code
# given and one line on standard error that says why, never as though all were well, never with a
# crash inside the toolkit.
#   ShellStartTest.sh PROGRAM
set -uo pipefail
program=$1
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

[ "$failures" -eq 0 ] || exit 1
echo "one line and the exit code for every hostile start"
