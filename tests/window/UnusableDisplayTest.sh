#!/usr/bin/env bash
# Runs the program where no window can be shown: a display with no X server behind it, a window
# platform that is not installed (alone, and before one whose display is not there, which then is
# the one named), a Wayland display that is not there, X without a display name. Each must end with exit code 1 and one line
# on standard error that says why, never with Qt's abort.
#   UnusableDisplayTest.sh PROGRAM
set -uo pipefail
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# expect REGEX [NAME=VALUE...]: the program run with those settings, on a display :55 that no
# server serves.
expect() {
  local expected=$1
  shift
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:55 XDG_RUNTIME_DIR="$scratch" "$@" \
    "$program" >"$scratch/out" 2>"$scratch/err"
  local status=$?
  if [ "$status" -ne 1 ] || [ -s "$scratch/out" ] || [ "$(wc -l <"$scratch/err")" -ne 1 ] ||
    ! grep -Eq "$expected" "$scratch/err"; then
    echo "FAIL: $*: exit code $status, error output: $(cat "$scratch/err")" >&2
    failures=$((failures + 1))
  fi
}

desktop='; start it from a desktop session$'
expect "^zarnel: cannot open display :55$desktop"
expect "^zarnel: the window platform \"nonsense\" is not installed \(installed: .*xcb.*\)$desktop" \
  QT_QPA_PLATFORM=nonsense
expect "^zarnel: cannot open display :55$desktop" "QT_QPA_PLATFORM=nonsense;xcb:foo=1"
expect "^zarnel: cannot open display :55$desktop" "QT_QPA_PLATFORM=xcb;"
expect "^zarnel: .*$desktop" QT_QPA_PLATFORM=wayland
expect "^zarnel: cannot open (Wayland display wayland-0|display :55)$desktop" \
  XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-0
expect "^zarnel: cannot open an X display: DISPLAY is unset$desktop" QT_QPA_PLATFORM=xcb DISPLAY=

[ "$failures" -eq 0 ] || exit 1
echo "one line and exit code 1 for every unusable display"
