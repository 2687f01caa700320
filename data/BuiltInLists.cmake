# Writes the lists that the puzzle generator carries into a C++ source, so that the installed
# programs need neither the word lists they came from nor a file of their own at run time:
#   cmake -DCOMMON_LISTS="a/english-words.10;..." -DBLOCKED=blocked-words.txt -DOUT=x.cpp -P this
# The common list: every line of exactly four small letters a to z of the COMMON_LISTS, each file's
# name ending in its size (".10"), as "word size" lines, a word at its smallest size. The block
# list: the lines of BLOCKED as they are.
set(sized "")
foreach(list IN LISTS COMMON_LISTS)
  string(REGEX MATCH "[0-9]+$" size "${list}")
  if(size STREQUAL "")
    message(FATAL_ERROR "${list}: the file's name does not end in the list's size")
  endif()
  # Read as UTF-8, so that a line such as "café" stays one line that is no word, not "caf".
  file(STRINGS "${list}" words ENCODING UTF-8 REGEX "^[a-z][a-z][a-z][a-z]$")
  # Sizes padded to three digits sort the smallest size of a word first.
  string(LENGTH "${size}" digits)
  math(EXPR start "${digits} - 1")
  string(SUBSTRING "00${size}" ${start} 3 padded)
  foreach(word IN LISTS words)
    list(APPEND sized "${word} ${padded}")
  endforeach()
endforeach()
list(SORT sized)
set(common "")
set(previous "")
foreach(entry IN LISTS sized)
  string(SUBSTRING "${entry}" 0 4 word)
  if(word STREQUAL previous)
    continue()
  endif()
  set(previous "${word}")
  string(SUBSTRING "${entry}" 5 3 padded)
  math(EXPR size "${padded}")
  string(APPEND common "${word} ${size}\n")
endforeach()
file(READ "${BLOCKED}" blocked)

set(delimiter "zarnel_list")
foreach(text IN ITEMS "${common}" "${blocked}")
  string(FIND "${text}" ")${delimiter}\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "a list holds the literal's end )${delimiter}\"")
  endif()
endforeach()
file(WRITE "${OUT}.new"
  "// Made by data/BuiltInLists.cmake at build time; not to be edited.\n"
  "#include \"BuiltInLists.h\"\n\n"
  "namespace U_Zarnel {\n\n"
  "const std::string_view BuiltInCommonText = R\"${delimiter}(${common})${delimiter}\";\n\n"
  "const std::string_view BuiltInBlockedText = R\"${delimiter}(${blocked})${delimiter}\";\n\n"
  "}  // namespace U_Zarnel\n")
# An unchanged list leaves the source's time alone, so that nothing is compiled again.
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
