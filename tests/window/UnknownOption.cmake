# Runs PROGRAM with an unknown option, with two puzzles and with a bad level, without a display: each must end with
# exit code 2, the fault and the usage line on standard error, before any window could be made.
include(${CMAKE_CURRENT_LIST_DIR}/HeadlessRun.cmake)
set(usage "^zarnel: [^\n]+\nUsage: zarnel \\[PUZZLE \\| --today [^\n]*\\]\n$")
expect_headless_run(2 "${usage}" --bogus)
expect_headless_run(2 "${usage}" -x)
expect_headless_run(2 "${usage}" one.puzzle two.puzzle)
expect_headless_run(2 "${usage}" --today one.puzzle)
expect_headless_run(2 "${usage}" --level hard)
expect_headless_run(2 "${usage}" --today --level extreme)
expect_headless_run(2 "${usage}" --today --level)
expect_headless_run(2 "${usage}" --today --level=easy --level=hard)
