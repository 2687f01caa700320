# The words that the game's word list is made of: only the lines of a plain-text list that are a
# whole word of small letters a to z. The list's plain-text reading would cut "hasn't" into "hasn"
# and "t", "éclat" into "clat", and take the name "Bart" as "bart"; none of them is a word a player
# should see accepted.
#   cmake -DLIST=american-english-large -DOUT=words.txt -P WholeWords.cmake
# Read as UTF-8, so that a line such as "café" stays one line that is no word, not "caf".
file(STRINGS "${LIST}" words ENCODING UTF-8 REGEX "^[a-z]+$")
list(JOIN words "\n" text)
file(WRITE "${OUT}" "${text}\n")
