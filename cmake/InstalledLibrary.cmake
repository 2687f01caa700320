# zarnel_installed_library(TARGET FILE_NAME [HEADERS FILE...]): a library that other projects use
# from an installed prefix. TARGET is zarnel_NAME, exported as Zarnel::NAME like its alias in the
# build tree, so that no target of ours takes a name a parent project uses. Its file is
# libFILE_NAME (static, or shared with BUILD_SHARED_LIBS), its headers are its include folder, and,
# with ZARNEL_INSTALL, the library and its headers are installed and exported into the CMake
# package: all of them, or only the HEADERS named (paths under include/), where the rest serve the
# project's own programs alone.
function(zarnel_installed_library target file_name)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" HEADERS)
  string(REGEX REPLACE "^zarnel_" "" export_name ${target})
  set_target_properties(${target} PROPERTIES
    EXPORT_NAME ${export_name}
    OUTPUT_NAME ${file_name}
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR})
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  if(ZARNEL_INSTALL)
    install(TARGETS ${target} EXPORT ZarnelTargets
      ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
      LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime
        NAMELINK_COMPONENT Development
      RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime)
    if(arg_HEADERS)
      foreach(header IN LISTS arg_HEADERS)
        get_filename_component(folder ${header} DIRECTORY)
        install(FILES include/${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${folder}
          COMPONENT Development)
      endforeach()
    else()
      install(DIRECTORY include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT Development)
    endif()
  endif()
endfunction()
