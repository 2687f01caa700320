#!/usr/bin/env bash
# Programs that link the word store but make no TDic read no Dic.ini (nor any other settings) before
# or after main; one that makes a TDic reads it in the constructor, which shows that the trace sees
# such reads at all.
#   StartupReadsTest.sh PROBE [ZARNEL-DIC]
set -uo pipefail
probe=$1 tool=${2:-}
# LeakSanitizer cannot run under ptrace.
export ASAN_OPTIONS=detect_leaks=0
if ! strace -o /dev/null true 2>/dev/null; then
  echo "strace cannot trace here (no ptrace); skipped"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'cat\ndog\n' >"$work/words.txt"

failures=0
# The file names that the command's process opens, stats or checks for.
traced() {
  strace -f -qq -e trace=%file -o "$work/trace" "$@" >/dev/null 2>&1
  cat "$work/trace"
}
expect_no_settings() {
  if traced "$@" | grep -q 'Dic\.ini'; then
    echo "FAIL: '$*' looks for Dic.ini:" >&2
    grep 'Dic\.ini' "$work/trace" >&2
    failures=$((failures + 1))
  fi
}

expect_no_settings "$probe"
if [ -n "$tool" ]; then
  expect_no_settings "$tool" --version
  expect_no_settings "$tool" --help
fi
if ! traced "$probe" "$work/words.txt" cat | grep -q "$(dirname "$probe")/Dic\.ini"; then
  echo "FAIL: a probe that makes a TDic was not seen reading Dic.ini beside it" >&2
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || exit 1
echo "no Dic.ini read without a TDic"
