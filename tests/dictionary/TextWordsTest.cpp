/*
 * Checks how a line of text is split into words, at two levels. One table gives whole lines to
 * TextLineWords and compares the full list of words, lower-cased and in order. The other makes
 * single calls of NextTextWord, which takes a position and changes it, and checks both the word
 * returned and the position left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReferenceReaders.h"
#include "zarnel/dictionary/TextWords.h"

namespace {

using TestSupport::TextLineWords;
using UDict::NextTextWord;
using Words = std::vector<std::string>;

struct LineCase {
  std::string Line;
  Words Expected;
};

// Prints the line through PrintToString, so that bytes such as \xE9 appear escaped in a failure
// message.
void PrintTo(const LineCase& C, std::ostream* Os) {
  *Os << testing::PrintToString(C.Line);
}

class TextLineTable : public testing::TestWithParam<LineCase> {};

TEST_P(TextLineTable, EveryRunOfLettersBecomesALowerCaseWord) {
  EXPECT_EQ(TextLineWords(GetParam().Line), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TextLineTable,
    testing::Values(LineCase{"The 2 cats, one dog.", {"the", "cats", "one", "dog"}},
                    LineCase{"well-known", {"well", "known"}},
                    LineCase{"Caf\xE9 au lait", {"caf", "au", "lait"}},
                    LineCase{"it's O'Neill", {"it", "s", "o", "neill"}},
                    // One-letter words at the end of a line, and one-letter lines, are kept.
                    LineCase{"x y z", {"x", "y", "z"}}, LineCase{"ab c", {"ab", "c"}},
                    LineCase{"a", {"a"}}, LineCase{"Q", {"q"}}, LineCase{"ab  c", {"ab", "c"}},
                    LineCase{"  c", {"c"}}, LineCase{"ab", {"ab"}}, LineCase{"ab,", {"ab"}},
                    LineCase{"a,b", {"a", "b"}}, LineCase{"MiXeD\tcase\r", {"mixed", "case"}},
                    LineCase{"\x80z\xFFy\x01", {"z", "y"}}, LineCase{",", {}},
                    LineCase{"123 ... --", {}}, LineCase{"", {}}));

struct NextWordCase {
  std::string Line;
  // Counts from 1: in "cat", 2 starts at the "a" and gives "at".
  int Position;
  std::string ExpectedWord;
  int ExpectedPosition;
};

void PrintTo(const NextWordCase& C, std::ostream* Os) {
  *Os << testing::PrintToString(C.Line) << " from " << C.Position;
}

class NextTextWordTable : public testing::TestWithParam<NextWordCase> {};

// The parameter is const and the call writes to its position, so it works on a local copy.
TEST_P(NextTextWordTable, ReturnsTheNextRunAndMovesPastIt) {
  const NextWordCase& c = GetParam();
  int position = c.Position;
  EXPECT_EQ(NextTextWord(c.Line, position), c.ExpectedWord);
  EXPECT_EQ(position, c.ExpectedPosition);
}

// A word's end also takes in the one character after it, even past the line's end: "ab c" from 1
// gives 4, and "cat" gives 5. When no word is left the position becomes 0, but an empty line or a
// negative start leaves it as it was.
INSTANTIATE_TEST_SUITE_P(
    Positions, NextTextWordTable,
    testing::Values(NextWordCase{"cat", 1, "cat", 5}, NextWordCase{"cat", 2, "at", 5},
                    NextWordCase{"cat", 4, "", 0}, NextWordCase{"cat", 5, "", 0},
                    NextWordCase{"cat", 9, "", 0}, NextWordCase{"cat", 0, "", 0},
                    NextWordCase{"cat", -3, "", -3}, NextWordCase{"", 1, "", 1},
                    NextWordCase{"...", 1, "", 0}, NextWordCase{"ab c", 1, "ab", 4},
                    NextWordCase{"ab c", 4, "c", 6}, NextWordCase{"cat,", 1, "cat", 5},
                    NextWordCase{"cat,", 5, "", 0},
                    // Capitals are no letters at this level.
                    NextWordCase{"Cat Dog", 1, "at", 5}, NextWordCase{"CAT", 1, "", 0}));

}  // namespace
