#!/usr/bin/env bash
# Installs what is missing, builds the test build (build-test/: ASan + UBSan, warnings as errors)
# and runs its tests, each group by its CTest label (tests/CMakeLists.txt says what each holds);
# CTest then prints each group's time.
#   ./test.sh            every test: unit, window, web, packaging, python, threads, clang, style
#   ./test.sh quick      the unit tests alone, with only what they need built
#   ./test.sh GROUP...   the groups named
# ZARNEL_TEST_JOBS=N builds and tests with N jobs at once (the machine's cores by default).
set -euo pipefail
cd "$(dirname "$0")"
groups=(unit window web packaging python threads clang style)
labels=()
case "${1:-all}" in
  all) ;;
  quick) labels=(unit) ;;
  *)
    for group in "$@"; do
      [[ " ${groups[*]} " == *" $group "* ]] ||
        { echo "usage: $0 [quick | GROUP...], a GROUP one of: ${groups[*]}" >&2; exit 2; }
    done
    labels=("$@")
    ;;
esac
jobs=${ZARNEL_TEST_JOBS:-$(nproc)}
# A test's own build takes a share of the jobs; CTest counts them among its own.
build_jobs=$((jobs < 4 ? jobs : 4))

scripts/install-deps.sh test
start=$SECONDS
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZARNEL_SANITIZE=ON -DZARNEL_WERROR=ON \
  -DZARNEL_BUILD_TESTS=ON -DZARNEL_TEST_BUILD_JOBS="$build_jobs" >/dev/null
if [ "${labels[*]}" = unit ]; then
  cmake --build build-test -j "$jobs" --target zarnel_unit_tests
else
  cmake --build build-test -j "$jobs"
fi
echo "build: $((SECONDS - start)) s"

# Every test is in a group: one without a label would run in no group's count.
unlabelled=$(ctest --test-dir build-test -N -LE '.' | grep -c '^ *Test *#' || true)
if [ "$unlabelled" -ne 0 ]; then
  ctest --test-dir build-test -N -LE '.' >&2
  echo "FAIL: $unlabelled tests carry no group's label" >&2
  exit 1
fi

export QT_QPA_PLATFORM=offscreen
selection=()
[ ${#labels[@]} -gt 0 ] && selection=(-L "^($(IFS='|'; echo "${labels[*]}"))\$")
log=build-test/Testing/test-run.log
mkdir -p "$(dirname "$log")"
start=$SECONDS
status=0
ctest --test-dir build-test --output-on-failure --no-label-summary --no-tests=error -j "$jobs" \
  "${selection[@]}" | tee "$log" || status=$?

# Each group's time: its tests' times added up, the groups having run side by side.
echo "tests: $((SECONDS - start)) s"
shown=("${labels[@]}")
[ ${#shown[@]} -gt 0 ] || shown=("${groups[@]}")
for group in "${shown[@]}"; do
  ctest --test-dir build-test -N -L "^$group\$" | sed -n 's/^ *Test *#[0-9]*: //p' |
    awk -v group="$group" 'NR == FNR { wanted[$1]; next }
      $2 == "Test" && $NF == "sec" && ($4 in wanted) { count++; time += $(NF - 1) }
      END { if (count) printf "  %-10s %4d tests %8.1f s\n", group, count, time }' - "$log"
done
exit "$status"
