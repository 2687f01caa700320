# The Debian package of the game and the tool: `cpack -G DEB` in a build configured for the prefix
# /usr (scripts/make-deb.sh does it all and checks the result with lintian). It holds what
# `cmake --install` installs with ZARNEL_INSTALL off: the game, the tool, Full.Dic, the manual pages,
# the completion, the desktop entry, icon and metainfo, and the copyright and changelog that Debian's
# policy asks of every package.
set(ZARNEL_MAINTAINER "Kestrov Puzzle Works <zarnel@example.org>" CACHE STRING
  "Maintainer of the Debian package: a name and a mail address")
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/zarnel)

# The copyright: the project's licence, then the notices of the word list that Full.Dic is made of
# and of the lists built into the programs as their common words, which their licences ask to ship
# with every copy.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
set(copyright "Zarnel\n\n${licence}")
if(EXISTS ${ZARNEL_WORD_LIST_COPYRIGHT})
  file(READ ${ZARNEL_WORD_LIST_COPYRIGHT} word_list_copyright)
  string(APPEND copyright "\n\nFull.Dic is made from the word list ${ZARNEL_WORD_LIST}, whose notice "
    "follows.\n\n${word_list_copyright}")
endif()
if(EXISTS ${ZARNEL_COMMON_LISTS_COPYRIGHT})
  file(READ ${ZARNEL_COMMON_LISTS_COPYRIGHT} common_lists_copyright)
  string(APPEND copyright "\n\nThe common words of new puzzles, built into the programs, are taken "
    "from the word lists of SCOWL, whose notice follows.\n\n${common_lists_copyright}")
endif()
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/debian/copyright "${copyright}")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/debian/copyright DESTINATION ${doc_dir})

set(changelog ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog)
add_custom_command(OUTPUT ${changelog}.gz
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/DebianChangelog.sh ${PROJECT_SOURCE_DIR}/CHANGELOG.md
    zarnel ${ZARNEL_MAINTAINER} > ${changelog}
  COMMAND gzip -9nf ${changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${CMAKE_CURRENT_LIST_DIR}/DebianChangelog.sh
  COMMENT "Writing the Debian changelog from CHANGELOG.md"
  VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${changelog}.gz)
install(FILES ${changelog}.gz DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zarnel)
set(CPACK_PACKAGE_VENDOR "Kestrov Puzzle Works")
set(CPACK_PACKAGE_CONTACT ${ZARNEL_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ZARNEL_MAKER_URL})
# The libraries the programs link come from dpkg-shlibdeps. No library names the rest: the window's
# Arial is the metric twin from fonts-liberation and its icon is drawn by Qt's SVG plugin.
# "zarnel --today" needs no word list package: its common words are built into the programs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, libqt6svg6")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "four-letter word puzzle with its word-list tool")
# Lines as they appear in the package, within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION "Zarnel shows ten three-letter word beginnings, each followed by a
blank, and a column of ten letters. Select a word beginning, then click a
letter: the letter stays only if it completes a four-letter English word. Use
every letter exactly once; the puzzle has one solution.

The package also holds zarnel-dic, a command-line tool that converts, looks up,
lists and checks the game's word lists and makes new puzzles, and the game's
word list made from wamerican-large.")
include(CPack)
