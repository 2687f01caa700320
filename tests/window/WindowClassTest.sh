#!/usr/bin/env bash
# The game's window on an X server carries the class that its desktop entry names in
# StartupWMClass, so that docks and task switchers show the window with the entry's name and icon.
# The game runs from a folder of its own with a small word list as its Full.Dic, so that no
# dialog comes first.
#   WindowClassTest.sh PROGRAM DESKTOP_ENTRY WORD_LIST   (run under xvfb-run)
set -uo pipefail
program=$1 entry=$2 words=$3
work=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null; rm -rf "$work"' EXIT
cp "$program" "$work/zarnel"
cp "$words" "$work/Full.Dic"

wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
if [ -z "$wanted" ]; then
  echo "FAIL: $entry has no StartupWMClass" >&2
  exit 1
fi

# The killed game's leaks are no leaks.
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work" "$work/zarnel" \
  >"$work/out" 2>&1 &
game=$!
# Until the window is mapped, for a minute at most: a slow machine starts a sanitised Qt slowly.
class=
for _ in $(seq 600); do
  class=$(xprop -name Zarnel WM_CLASS 2>/dev/null) && break
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$class" ]; then
  echo "FAIL: no window named Zarnel appeared; the game said: $(cat "$work/out")" >&2
  exit 1
fi
echo "$class"
# WM_CLASS(STRING) = "instance", "class"
if [ "$class" != "WM_CLASS(STRING) = \"$wanted\", \"$wanted\"" ]; then
  echo "FAIL: the window's class is not \"$wanted\", as $entry names it" >&2
  exit 1
fi
echo "the window's class is the entry's StartupWMClass \"$wanted\""
