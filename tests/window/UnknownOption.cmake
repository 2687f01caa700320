# Runs PROGRAM with an unknown option and with two puzzles, without a display: each must end with
# exit code 2, the fault and the usage line on standard error, before any window could be made.
foreach(arguments "--bogus" "-x" "one.puzzle;two.puzzle" "--today;one.puzzle")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
      ${PROGRAM} ${arguments}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE error)
  if(NOT result EQUAL 2)
    message(FATAL_ERROR "${arguments}: exit code ${result}, expected 2")
  endif()
  if(NOT output STREQUAL "")
    message(FATAL_ERROR "${arguments}: unexpected output: ${output}")
  endif()
  if(NOT error MATCHES "^zarnel: [^\n]+\nUsage: zarnel \\[PUZZLE \\| --today [^\n]*\\]\n$")
    message(FATAL_ERROR "${arguments}: unexpected error output: ${error}")
  endif()
endforeach()
