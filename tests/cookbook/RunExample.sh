#!/usr/bin/env bash
# Runs an example: it must exit with status 0 and print something on the output, which is shown.
#   RunExample.sh COMMAND [ARGUMENT...]
set -uo pipefail
output=$("$@")
status=$?
printf '%s\n' "$output"
if [ "$status" -ne 0 ]; then
  echo "FAIL: $* exited with status $status" >&2
  exit 1
fi
if [ -z "$output" ]; then
  echo "FAIL: $* printed nothing" >&2
  exit 1
fi
