# Runs a copy of PROGRAM, in a folder of its own, with a FIFO and then a link to /dev/zero as its
# Dic.ini and no display: the shared dictionaries read Dic.ini before main, and must neither wait
# for the FIFO's writer nor fill memory from the device, so the program reaches its no-display
# line and ends with exit code 1.
#   cmake -DPROGRAM=... -DFOLDER=... -P SpecialDicIni.cmake
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
file(COPY "${PROGRAM}" DESTINATION "${FOLDER}")
get_filename_component(name "${PROGRAM}" NAME)
foreach(kind fifo zero)
  file(REMOVE "${FOLDER}/Dic.ini")
  if(kind STREQUAL "fifo")
    execute_process(COMMAND mkfifo "${FOLDER}/Dic.ini" RESULT_VARIABLE made)
  else()
    execute_process(COMMAND ln -s /dev/zero "${FOLDER}/Dic.ini" RESULT_VARIABLE made)
  endif()
  if(NOT made EQUAL 0)
    message(FATAL_ERROR "${kind}: cannot make Dic.ini")
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
      "${FOLDER}/${name}"
    TIMEOUT 60
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE error)
  if(NOT result EQUAL 1 OR NOT error MATCHES "^zarnel: no display found [^\n]+\n$")
    message(FATAL_ERROR "${kind}: exit code ${result}, output \"${output}\", error \"${error}\"")
  endif()
endforeach()
file(REMOVE_RECURSE "${FOLDER}")
