# Runs PROGRAM with no display in its environment: it must end with exit code 1 and one line on
# standard error that says why.
include(${CMAKE_CURRENT_LIST_DIR}/HeadlessRun.cmake)
expect_headless_run(1 "^zarnel: no display found [^\n]+\n$")
