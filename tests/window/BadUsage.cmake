# Runs PROGRAM with command lines it must refuse, without a display: each must end with exit code
# 2, the fault named and the usage line on standard error, before any window could be made.
include(${CMAKE_CURRENT_LIST_DIR}/HeadlessRun.cmake)

# expect_refused(FAULT ARG...): FAULT is a regular expression for what is wrong.
function(expect_refused fault)
  expect_headless_run(2 "^zarnel: ${fault}\nUsage: zarnel \\[PUZZLE \\| --today [^\n]*\\]\n$" ${ARGN})
endfunction()

expect_refused("unknown option '--bogus'" --bogus)
expect_refused("unknown option '-x'" -x)
expect_refused("unknown option '--bogus'" -h --bogus)
expect_refused("one puzzle at a time" one.puzzle two.puzzle)
expect_refused("one puzzle at a time" --today one.puzzle)
# The help and the version answer alone.
expect_refused("-h cannot be combined with --today" -h --today)
expect_refused("--help cannot be combined with --today" --today --help)
expect_refused("--version cannot be combined with the puzzle 'extra'" --version extra)
expect_refused("-V cannot be combined with the puzzle '-h'" -V -- -h)
expect_refused("-h cannot be combined with -V" -h -V)
# No option takes a value.
expect_refused("--help takes no value" --help=x)
expect_refused("--version takes no value" --version=)
expect_refused("--today takes no value" --today=2027-01-01)
# --level takes one of the three levels, and only with --today.
expect_refused("--level goes with --today" --level hard)
expect_refused("--level goes with --today" --level=easy one.puzzle)
expect_refused("--level extreme: a level is easy, medium or hard" --today --level extreme)
expect_refused("--level Hard: a level is easy, medium or hard" --today --level=Hard)
expect_refused("--level wants a level: easy, medium or hard" --today --level)
expect_refused("--level is given twice" --today --level=easy --level=hard)
expect_refused("--help cannot be combined with --level" --help --level easy)
