# expect_headless_run(CODE ERROR_REGEX [ARG...]): runs PROGRAM with ARGs and no display in its
# environment; it must end with exit code CODE, print nothing on standard output and write
# standard error that matches ERROR_REGEX.
function(expect_headless_run code error_regex)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
      ${PROGRAM} ${ARGN}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE error)
  if(NOT result EQUAL code)
    message(FATAL_ERROR "${ARGN}: exit code ${result}, expected ${code}")
  endif()
  if(NOT output STREQUAL "")
    message(FATAL_ERROR "${ARGN}: unexpected output: ${output}")
  endif()
  if(NOT error MATCHES "${error_regex}")
    message(FATAL_ERROR "${ARGN}: unexpected error output: ${error}")
  endif()
endfunction()
