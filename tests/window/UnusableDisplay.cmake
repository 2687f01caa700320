# Runs PROGRAM where no window can be shown: a display with no X server behind it, a window
# platform that is not installed, a Wayland display that is not there. Each must end with exit
# code 1 and one line on standard error that says why, never with Qt's abort.
#   cmake -DPROGRAM=... -P UnusableDisplay.cmake
set(no_server ":55")
foreach(case
    "DISPLAY=${no_server}|^zarnel: cannot open display :55; start it from a desktop session\n$"
    "QT_QPA_PLATFORM=nonsense|^zarnel: the window platform \"nonsense\" is not installed \\(installed: [^\n]*xcb[^\n]*\\); start it from a desktop session\n$"
    "QT_QPA_PLATFORM=nonsense;xcb:x=1|^zarnel: the window platform \"nonsense\" is not installed [^\n]+\n$"
    "QT_QPA_PLATFORM=wayland|^zarnel: [^\n]+; start it from a desktop session\n$")
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} setting)
  math(EXPR after "${bar} + 1")
  string(SUBSTRING "${case}" ${after} -1 expected)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
      DISPLAY=${no_server} XDG_RUNTIME_DIR=${CMAKE_CURRENT_BINARY_DIR} "${setting}" ${PROGRAM}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE error)
  if(NOT result EQUAL 1 OR NOT output STREQUAL "" OR NOT error MATCHES "${expected}")
    message(FATAL_ERROR "${setting}: exit code ${result}, output \"${output}\", error \"${error}\"")
  endif()
endforeach()
