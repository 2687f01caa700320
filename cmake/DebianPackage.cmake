# The Debian package of the game, the tool and the Python module: `cpack -G DEB` in a build
# configured for the prefix /usr (scripts/make-deb.sh does it all and checks the result with
# lintian). It holds what
# `cmake --install` installs with ZARNEL_INSTALL off: the game, the tool, Full.Dic, the manual pages,
# the completions, the desktop entry, icons and metainfo, the Python module with its type hints
# (with ZARNEL_BUILD_PYTHON), and the copyright and changelog that Debian's policy asks of every
# package.
set(ZARNEL_MAINTAINER "Kestrov Puzzle Works <zarnel@example.org>" CACHE STRING
  "Maintainer of the Debian package: a name and a mail address")
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/zarnel)

# The copyright in Debian's machine-readable form: the project's files under the licence of
# LICENSE, which is the Expat licence; Full.Dic under the notice of the word list it is made of,
# and the common words built into the programs under the notice of the lists they are taken from,
# which those lists' licences ask to ship with every copy. The holders are taken from the notices
# themselves.
# zarnel_license_text(TEXT VARIABLE): TEXT as the lines of a field's text, each line after the
# first indented by one space and an empty one standing as " .".
function(zarnel_license_text text variable)
  string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}")
  string(STRIP "${text}" text)
  string(REPLACE "\n" "\n " text "${text}")
  string(REPLACE "\n \n" "\n .\n" text "${text}")
  string(REPLACE "\n \n" "\n .\n" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# zarnel_notice(NOTICE FILES LICENSE COMMENT): a Files paragraph for FILES, whose holder is taken
# from the notice file NOTICE (its line "  Copyright YEARS by HOLDER"), under the licence named
# LICENSE, appended to `files`; and that licence's paragraph, the notice itself, to `licences`.
function(zarnel_notice notice file_names license comment)
  if(NOT EXISTS ${notice})
    return()
  endif()
  file(READ ${notice} text)
  string(REGEX MATCH "\n[ \t]+Copyright ([0-9][0-9-]*) by ([^\n]*)" holder "${text}")
  set(holder "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
  zarnel_license_text("${text}" text)
  set(files "${files}
Files: ${file_names}
Copyright: ${holder}, and the holders named in its notice
License: ${license}
Comment: ${comment}
" PARENT_SCOPE)
  set(licences "${licences}
License: ${license}
 ${text}
" PARENT_SCOPE)
endfunction()

file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" holder "${licence}")
set(holder ${CMAKE_MATCH_1})
string(FIND "${licence}" "Permission is hereby granted" permission)
string(SUBSTRING "${licence}" ${permission} -1 permission)
zarnel_license_text("${permission}" expat)
set(files "
Files: *
Copyright: ${holder}
License: Expat
")
set(licences "
License: Expat
 ${expat}
")
cmake_path(SET program_dir NORMALIZE "${CMAKE_INSTALL_PREFIX}/${ZARNEL_INSTALL_PROGRAM_DIR}")
zarnel_notice(${ZARNEL_WORD_LIST_COPYRIGHT} Full.Dic word-list
  "Full.Dic, in ${program_dir}, is made by the build from\n ${ZARNEL_WORD_LIST} of Debian's wamerican-large package,\n whose notice is the licence below.")
zarnel_notice(${ZARNEL_COMMON_LISTS_COPYRIGHT} BuiltInLists.cpp common-words
  "The common words of new puzzles, built into zarnel and zarnel-dic, are\n taken by the build from the word lists of Debian's scowl package, whose\n notice is the licence below.")
set(copyright "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Zarnel
Upstream-Contact: ${ZARNEL_MAINTAINER}
Source: ${ZARNEL_MAKER_URL}
${files}${licences}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/debian/copyright "${copyright}")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/debian/copyright DESTINATION ${doc_dir})

# The lintian tags that the package's layout means to have, each with its reason.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME zarnel)

set(changelog ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog)
add_custom_command(OUTPUT ${changelog}.gz
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/DebianChangelog.sh ${PROJECT_SOURCE_DIR}/CHANGELOG.md
    zarnel ${ZARNEL_MAINTAINER} > ${changelog}
  COMMAND gzip -9nf ${changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${CMAKE_CURRENT_LIST_DIR}/DebianChangelog.sh
  COMMENT "Writing the Debian changelog from CHANGELOG.md"
  VERBATIM)
add_custom_target(zarnel_debian_changelog ALL DEPENDS ${changelog}.gz)
install(FILES ${changelog}.gz DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zarnel)
set(CPACK_PACKAGE_VENDOR "Kestrov Puzzle Works")
set(CPACK_PACKAGE_CONTACT ${ZARNEL_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
# Stripped as Debian strips its packages' programs, which CPack's own stripping does not do whole.
set(CPACK_ZARNEL_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianStrip.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ZARNEL_MAKER_URL})
# The libraries the programs link come from dpkg-shlibdeps. No library names the rest: the window's
# Arial is the metric twin from fonts-liberation, its icon is drawn by Qt's SVG plugin, and
# "zarnel --today" makes its puzzle from wamerican's common list.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, libqt6svg6, wamerican")
# The Python module is built for the one Python 3 version of Debian's python3.
if(ZARNEL_BUILD_PYTHON)
  execute_process(COMMAND /usr/bin/python3 -c
    "import sys; v = sys.version_info; print(f'python3 (>= {v[0]}.{v[1]}), python3 (<< {v[0]}.{v[1] + 1})')"
    OUTPUT_VARIABLE python_depends OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${python_depends}")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "four-letter word puzzle with its word-list tool")
# Lines as they appear in the package, within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION "Zarnel shows ten three-letter word beginnings, each followed by a
blank, and a column of ten letters. Select a word beginning, then click a
letter: the letter stays only if it completes a four-letter English word. Use
every letter exactly once; the puzzle has one solution.

The package also holds zarnel-dic, a command-line tool that converts, looks up,
lists, searches and checks the game's word lists; the game's word list made
from wamerican-large; and the Python module zarnel, which loads and searches
word lists.")
include(CPack)
