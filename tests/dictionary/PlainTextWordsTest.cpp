// The whole-text tokeniser against the line-by-line reference: the plain-text lines of the text,
// each taken apart by TextLineWords.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ReferenceReaders.h"
#include "zarnel/dictionary/PlainTextWords.h"
#include "zarnel/platform/TextFile.h"

namespace {

using Words = std::vector<std::string>;

Words ReferenceWords(const std::string& Text) {
  Words words;
  Platform::SplitPlainTextLines(Text, [&words](std::string_view Line) {
    for (std::string& word : TestSupport::TextLineWords(Line)) words.push_back(std::move(word));
  });
  return words;
}

// The starts are offsets into the buffer as CutPlainTextWords leaves it, so the words are read
// from there after the call, each up to its NUL. A missing or misplaced NUL thus shows as a wrong
// word.
Words CutWords(const std::string& Bytes) {
  Platform::TByteBuffer text(Bytes);
  const std::vector<std::uint32_t> starts = UDict::CutPlainTextWords(text);
  Words words;
  for (const std::uint32_t start : starts) {
    EXPECT_LT(start, text.Size());
    words.emplace_back(text.Data() + start);
  }
  return words;
}

struct TTextCase {
  const char* Name;
  std::string Text;
};

// GoogleTest finds this by the argument's type and prints the case's name in place of its raw
// bytes.
void PrintTo(const TTextCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class CutPlainTextWordsTable : public testing::TestWithParam<TTextCase> {};

// The expected words come from the reference reader and are not written out, so a new case needs
// only a name and a text.
TEST_P(CutPlainTextWordsTable, GivesTheWordsOfEveryLine) {
  EXPECT_EQ(CutWords(GetParam().Text), ReferenceWords(GetParam().Text));
}

// Literals are split after \x1A because a letter a to f straight after it would be read as part of
// the escape. The text with a NUL inside is given its length, or it would end at that NUL.
INSTANTIATE_TEST_SUITE_P(Texts, CutPlainTextWordsTable,
                         testing::Values(TTextCase{"Empty", ""}, TTextCase{"OneLetter", "Q"},
                                         TTextCase{"WordAtTheEndWithoutLineBreak", "ant\r\nBee"},
                                         TTextCase{"LoneCrJoinsAWord", "ca\rt\n"},
                                         TTextCase{"CrBeforeEndOfTextByte",
                                                   "\r\x1A"
                                                   "cat\ndog"},
                                         TTextCase{"EndOfTextByteEndsItsLine",
                                                   "cat\x1A"
                                                   "dog\nemu"},
                                         TTextCase{"CrsThenEndOfTextByteEndTheText",
                                                   "ab\n\r\x1A"
                                                   "cd\nef\n"},
                                         TTextCase{"EndOfTextByteFirstEndsTheText",
                                                   "ant\n\x1A"
                                                   "bee\n"},
                                         TTextCase{"EndOfTextByteAtTheVeryStart",
                                                   "\x1A"
                                                   "ant"},
                                         TTextCase{"EndOfTextByteOnTheLastLine",
                                                   "ant\nbe\x1A"
                                                   "e"},
                                         TTextCase{"NulAndHighBytesSeparate",
                                                   std::string("a\0b\xC3\x89"
                                                               "c\xFF",
                                                               8)},
                                         TTextCase{"CapitalsAreLowered", "MiXeD, CASE; [at]@`z{"}));

// Random texts dense in the bytes that the rules treat apart.
std::string RandomText(std::mt19937& Engine, std::size_t Size) {
  // The length is given so that the string goes on past the NUL among its bytes.
  static const std::string Special = std::string("\r\n\x1A\0 ,-'\x80\xC9\xFF@[`{", 15);
  std::string text(Size, ' ');
  for (char& c : text) {
    // Of ten picks four give a small letter, two a capital, three a special byte and one any byte
    // at all, so words are common but short and often cut.
    const unsigned pick = Engine() % 10;
    if (pick < 4)
      c = static_cast<char>('a' + Engine() % 26);
    else if (pick < 6)
      c = static_cast<char>('A' + Engine() % 26);
    else if (pick < 9)
      c = Special[Engine() % Special.size()];
    else
      c = static_cast<char>(Engine() % 256);
  }
  return text;
}

TEST(CutPlainTextWordsTest, AgreesWithTheLineByLineReferenceOnRandomTexts) {
  // A fixed seed, so that a failing round comes again on the next run. Sizes go from 0 to 199, the
  // empty text included, and the first text that differs ends the test and is printed with its
  // bytes escaped.
  std::mt19937 engine(20261222);
  for (int round = 0; round < 3000; ++round) {
    const std::string text = RandomText(engine, engine() % 200);
    ASSERT_EQ(CutWords(text), ReferenceWords(text)) << testing::PrintToString(text);
  }
}

// The long word has 1,048,576 letters and starts at offset 4 of the input; the short words on
// either side show that the cutting before and after it is not disturbed.
TEST(CutPlainTextWordsTest, KeepsAWordOfAMegabyteWhole) {
  const std::string word(1 << 20, 'x');
  EXPECT_EQ(CutWords("ab\r\n" + word + "\r\ncd"), (Words{"ab", word, "cd"}));
}

}  // namespace
