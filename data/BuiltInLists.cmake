# Writes the lists that the puzzle generator carries into a C++ source, so that the installed
# programs need neither the word lists they came from nor a file of their own at run time:
#   cmake -DANSWERS=answer-words.txt -DKNOWN_LISTS="a/english-words.10;..."
#     -DBLOCKED=blocked-words.txt -DOUT=x.cpp -P this
# The known list: every line of exactly four small letters a to z of the KNOWN_LISTS, each file's
# name ending in its size (".10"), as "word size" lines, a word at its smallest size. The common
# list: the words of ANSWERS, the reviewed answers, as "word size" lines of the same sizes. The
# block list: the lines of BLOCKED as they are.

# The "word size" lines of the four-letter words of some lists, a word at its smallest size.
function(sized_words lists out)
  set(sized "")
  foreach(list IN LISTS lists)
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
  set(text "")
  set(previous "")
  foreach(entry IN LISTS sized)
    string(SUBSTRING "${entry}" 0 4 word)
    if(word STREQUAL previous)
      continue()
    endif()
    set(previous "${word}")
    string(SUBSTRING "${entry}" 5 3 padded)
    math(EXPR size "${padded}")
    string(APPEND text "${word} ${size}\n")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

sized_words("${KNOWN_LISTS}" known)
# The answers, each with its size from the known list: a reviewed word that no list holds is a
# slip of the review.
file(STRINGS "${ANSWERS}" answers REGEX "^[^#]")
set(common "")
foreach(word IN LISTS answers)
  string(REGEX MATCH "\n${word} ([0-9]+)\n" found "\n${known}")
  if(found STREQUAL "")
    message(FATAL_ERROR "${ANSWERS}: ${word} is on none of the lists ${KNOWN_LISTS}")
  endif()
  string(APPEND common "${word} ${CMAKE_MATCH_1}\n")
endforeach()
file(READ "${BLOCKED}" blocked)

set(delimiter "zarnel_list")
foreach(text IN ITEMS "${common}" "${known}" "${blocked}")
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
  "const std::string_view BuiltInKnownText = R\"${delimiter}(${known})${delimiter}\";\n\n"
  "const std::string_view BuiltInBlockedText = R\"${delimiter}(${blocked})${delimiter}\";\n\n"
  "}  // namespace U_Zarnel\n")
# An unchanged list leaves the source's time alone, so that nothing is compiled again.
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
