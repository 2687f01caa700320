# Validates the desktop entry and the AppStream metainfo as software centres and menus read them:
# both validators must pass with nothing to say, the metainfo must name the entry by its own id,
# and the project's licence must be the one in LICENSE.
#   cmake -DDESKTOP_FILE=... -DMETAINFO_FILE=... -DLICENSE_FILE=... -P DesktopMetadata.cmake
find_program(desktop_file_validate desktop-file-validate REQUIRED)
find_program(appstreamcli appstreamcli REQUIRED)

execute_process(COMMAND ${desktop_file_validate} ${DESKTOP_FILE}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate ${DESKTOP_FILE} (exit ${result}):\n${output}")
endif()

execute_process(COMMAND ${appstreamcli} validate --no-net --pedantic ${METAINFO_FILE}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR output MATCHES "(^|\n)[EWIP]: ")
  message(FATAL_ERROR "appstreamcli validate ${METAINFO_FILE} (exit ${result}):\n${output}")
endif()

file(READ ${METAINFO_FILE} metainfo)
get_filename_component(desktop_name ${DESKTOP_FILE} NAME)
string(REGEX REPLACE "\\.metainfo\\.xml$" "" metainfo_id_from_name ${METAINFO_FILE})
get_filename_component(metainfo_id_from_name ${metainfo_id_from_name} NAME)
if(NOT metainfo MATCHES "<id>${metainfo_id_from_name}</id>")
  message(FATAL_ERROR "the metainfo's id is not ${metainfo_id_from_name}, its file's name")
endif()
if(NOT desktop_name STREQUAL "${metainfo_id_from_name}.desktop")
  message(FATAL_ERROR "the desktop entry ${desktop_name} is not named after the id ${metainfo_id_from_name}")
endif()
if(NOT metainfo MATCHES "<launchable type=\"desktop-id\">${desktop_name}</launchable>")
  message(FATAL_ERROR "the metainfo does not launch ${desktop_name}")
endif()

file(READ ${LICENSE_FILE} license)
if(NOT license MATCHES "^MIT License\n\nCopyright \\(c\\) the Zarnel developers\n"
   OR NOT metainfo MATCHES "<project_license>MIT</project_license>")
  message(FATAL_ERROR "LICENSE and the metainfo's project licence do not both say MIT")
endif()

# Today's puzzle is one click away in the menu.
file(READ ${DESKTOP_FILE} desktop)
if(NOT desktop MATCHES "\nActions=today;\n"
   OR NOT desktop MATCHES "\n\\[Desktop Action today\\]\nName=Today's puzzle\nExec=zarnel --today\n")
  message(FATAL_ERROR "the desktop entry has no action \"Today's puzzle\" running zarnel --today")
endif()
