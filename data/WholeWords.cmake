# The words that the game's word list is made of: only the lines of a plain-text list that are a
# whole word of small letters a to z. The list's plain-text reading would cut "hasn't" into "hasn"
# and "t", "éclat" into "clat", and take the name "Bart" as "bart"; none of them is a word a player
# should see accepted. Nor are the abbreviations, names and pieces of contractions that the list
# holds in small letters ("actg", "capt", "york", "hasn"): scowl's lists of abbreviations, names
# and contractions name them, and a line goes unless scowl's word lists hold it too ("cent").
#   cmake -DLIST=american-english-large -DSCOWL=/usr/share/dict/scowl -DOUT=words.txt
#     -P WholeWords.cmake
# Read as UTF-8, so that a line such as "café" stays one line that is no word, not "caf".
file(STRINGS "${LIST}" words ENCODING UTF-8 REGEX "^[a-z]+$")

function(lines_of pattern regex out)
  file(GLOB lists "${SCOWL}/${pattern}")
  set(all "")
  foreach(list IN LISTS lists)
    file(STRINGS "${list}" lines ENCODING UTF-8 REGEX "${regex}")
    list(APPEND all ${lines})
  endforeach()
  set(${out} "${all}" PARENT_SCOPE)
endfunction()

set(not_words "")
foreach(kind IN ITEMS abbreviations proper-names upper contractions)
  foreach(english IN ITEMS english american)
    lines_of("${english}-${kind}.[0-9]*" "^[A-Za-z']+$" lines)
    string(TOLOWER "${lines}" lines)
    string(REPLACE "'" ";" pieces "${lines}")
    list(APPEND not_words ${pieces})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES not_words)
foreach(english IN ITEMS english american)
  lines_of("${english}-words.[0-9]*" "^[a-z]+$" scowl_words)
  list(REMOVE_ITEM not_words ${scowl_words})
endforeach()
list(REMOVE_ITEM words ${not_words})

list(JOIN words "\n" text)
file(WRITE "${OUT}" "${text}\n")
