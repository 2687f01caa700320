# The build's rule for the words of Full.Dic (data/WholeWords.cmake) on a list of each kind of line:
# only whole words of small letters a to z are kept, where the plain-text reading would take pieces
# of the others as words.
#   cmake -DRULE=data/WholeWords.cmake -DFOLDER=scratch -P WholeWordsTest.cmake
set(list ${FOLDER}/whole-words-fixture.txt)
set(out ${FOLDER}/whole-words-out.txt)
file(MAKE_DIRECTORY ${FOLDER})
# A contraction, accented words, names, a possessive, a capitalised word, a line with a space, a
# CR LF line end and plain words.
string(ASCII 13 cr)
file(WRITE ${list}
  "hasn't\ncafé\néclat\nBart\nGail's\nTory\nzebra\nclan${cr}\nice cream\nAHEM\nx\nzoos\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DLIST=${list} -DOUT=${out} -P ${RULE}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the rule failed: ${status}")
endif()
file(READ ${out} words)
if(NOT words STREQUAL "zebra\nclan\nx\nzoos\n")
  message(FATAL_ERROR "the rule kept:\n${words}")
endif()
