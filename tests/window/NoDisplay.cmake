# Runs PROGRAM with no display in its environment: it must end with exit code 1 and one line on
# standard error that says why.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
    ${PROGRAM}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE error)
if(NOT result EQUAL 1)
  message(FATAL_ERROR "exit code ${result}, expected 1")
endif()
if(NOT output STREQUAL "")
  message(FATAL_ERROR "unexpected output: ${output}")
endif()
if(NOT error MATCHES "^zarnel: no display found [^\n]+\n$")
  message(FATAL_ERROR "unexpected error output: ${error}")
endif()
