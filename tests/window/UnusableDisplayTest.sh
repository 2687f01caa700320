#!/usr/bin/env bash
# Runs the program where no window can be shown: a display with no X server behind it, a screen
# that a running X server does not have, a window platform that is not installed (alone, and
# before one whose display is not there, which then is the one named), a Wayland display that is
# not there, X without a display name, and no display named at all, the variables unset or
# empty. Each must end with exit code 1 and one line on standard error that says why, never with
# Qt's abort.
#   UnusableDisplayTest.sh PROGRAM
set -uo pipefail
program=$1
scratch=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill "$server"; rm -rf "$scratch"' EXIT
failures=0

# An X server of one screen, on a display number that it picks free.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
server=$!
for _ in $(seq 600); do
  [ -s "$scratch/display" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
one_screen=:$(cat "$scratch/display")
[ "$one_screen" != : ] || { echo "FAIL: Xvfb did not start" >&2; exit 1; }

# expect REGEX [NAME=VALUE | -NAME...]: the program run with those settings (-NAME unsets NAME),
# on a display :55 that no server serves.
expect() {
  local expected=$1
  shift
  local unset=(-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM) settings=() display=DISPLAY=:55 setting
  for setting; do
    if [[ $setting == -* ]]; then
      unset+=(-u "${setting#-}")
      [ "$setting" = -DISPLAY ] && display=
    else
      settings+=("$setting")
    fi
  done
  env "${unset[@]}" XDG_RUNTIME_DIR="$scratch" ${display:+"$display"} "${settings[@]}" \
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
expect "^zarnel: cannot open an X display: DISPLAY is empty$desktop" QT_QPA_PLATFORM=xcb DISPLAY=
expect "^zarnel: cannot open an X display: DISPLAY is unset$desktop" QT_QPA_PLATFORM=xcb -DISPLAY
expect "^zarnel: no display found \(DISPLAY is empty and WAYLAND_DISPLAY is unset\)$desktop" DISPLAY=
expect "^zarnel: no display found \(DISPLAY and WAYLAND_DISPLAY are unset\)$desktop" -DISPLAY
expect "^zarnel: no display found \(DISPLAY and WAYLAND_DISPLAY are empty\)$desktop" DISPLAY= \
  WAYLAND_DISPLAY=
expect "^zarnel: display $one_screen.1 has no screen 1 \(its one screen is 0\)$desktop" \
  DISPLAY="$one_screen.1"
expect "^zarnel: display $one_screen.7 has no screen 7 \(its one screen is 0\)$desktop" \
  QT_QPA_PLATFORM=xcb DISPLAY="$one_screen.7"

[ "$failures" -eq 0 ] || exit 1
echo "one line and exit code 1 for every unusable display"
