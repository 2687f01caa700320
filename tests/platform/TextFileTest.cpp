/*
 * Checks two sets of rules for cutting a file into lines, and the reading of whole files. In plain
 * text a line feed ends a line, carriage returns are dropped and 0x1A cuts its line short or ends
 * the text; in lists CR, LF and CR LF each end a line and a NUL ends the text. Each table of cases
 * runs over a buffer in memory and over a real file, so readers of one kind cannot drift apart.
 * The rest covers missing files, folders and a reader closed early.
 */
#include "zarnel/platform/TextFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReferenceReaders.h"
#include "TempFolder.h"
#include "zarnel/platform/FileError.h"

namespace PlatformTests {
namespace {

using Lines = std::vector<std::string>;

// One text and the lines it must give. Text is a std::string because some cases hold NUL bytes,
// which would end a C string.
struct TLinesCase {
  const char* Name;
  std::string Text;
  Lines Expected;
};

void PrintTo(const TLinesCase& C, std::ostream* Out) {
  *Out << C.Name;
}

std::string CaseName(const testing::TestParamInfo<TLinesCase>& Info) {
  return Info.param.Name;
}

Lines SplitPlainText(std::string_view Text) {
  Lines lines;
  Platform::SplitPlainTextLines(Text, [&](std::string_view Line) { lines.emplace_back(Line); });
  return lines;
}

Lines ReadWithTextFileReader(const std::string& FileName) {
  TestSupport::TTextFileReader reader(FileName);
  Lines lines;
  std::string line;
  // Eof must be false exactly while a line is left: each ReadLine in the loop has to succeed, and
  // the one after it has to fail and clear the last line out of the string.
  while (!reader.Eof()) {
    EXPECT_TRUE(reader.ReadLine(line));
    lines.push_back(line);
  }
  EXPECT_FALSE(reader.ReadLine(line));
  EXPECT_EQ(line, "");
  return lines;
}

// Both plain-text readers follow one set of rules, so both run every case.
class PlainTextLinesTest : public testing::TestWithParam<TLinesCase> {};

TEST_P(PlainTextLinesTest, WholeBufferSplit) {
  EXPECT_EQ(SplitPlainText(GetParam().Text), GetParam().Expected);
}

TEST_P(PlainTextLinesTest, LineByLineReader) {
  TTempFolder folder;
  WriteBytes(folder / "words.txt", GetParam().Text);
  EXPECT_EQ(ReadWithTextFileReader(folder / "words.txt"), GetParam().Expected);
}

TEST_P(PlainTextLinesTest, WholeFileRead) {
  TTempFolder folder;
  WriteBytes(folder / "words.txt", GetParam().Text);
  Lines lines;
  TestSupport::ReadPlainTextLines(folder / "words.txt",
                                  [&](std::string_view Line) { lines.emplace_back(Line); });
  EXPECT_EQ(lines, GetParam().Expected);
}

// The buffer-edge cases count on these 65536 bytes. Chunk.substr(1) is 65535 long, so a CR after
// it is the last byte of the first buffer and its LF the first of the second. Chunk.substr(2) with
// LF and CR fills the first buffer, which puts 0x1A at the start of the next. Change this together
// with the reader's buffer, or the cases miss the edge.
const std::string Chunk(1 << 16, 'x');  // the line-by-line reader's buffer size

// The first 0x1A in a line drops the rest up to the line feed, so ca 1A t LF d CR og gives ca and
// dog. With nothing but carriage returns before it in the line, it ends the text and gives no
// line. A final line feed adds no empty line, yet a last line of carriage returns alone counts: ab
// LF CR CR gives ab and an empty line. Some literals are split after 0x1A because the escape would
// swallow a following hex digit such as d.
INSTANTIATE_TEST_SUITE_P(
    Texts, PlainTextLinesTest,
    testing::Values(
        TLinesCase{"Empty", "", {}}, TLinesCase{"NoLineEnd", "cat", {"cat"}},
        TLinesCase{"FinalLineFeedGivesNoExtraLine", "cat\n", {"cat"}},
        TLinesCase{"CarriageReturnLineFeed", "cat\r\ndog\r\n", {"cat", "dog"}},
        TLinesCase{"LineFeedWithoutFinalLineEnd", "cat\ndog", {"cat", "dog"}},
        TLinesCase{"EmptyLines", "\n\r\n", {"", ""}},
        TLinesCase{"LoneCarriageReturnJoins", "ca\rt\nd\r\rog", {"cat", "dog"}},
        TLinesCase{"CarriageReturnsBeforeLineFeed", "cat\r\r\ndog", {"cat", "dog"}},
        TLinesCase{"FinalLoneCarriageReturn", "cat\r", {"cat"}},
        TLinesCase{"EndOfTextByteEndsItsLine", "ca\x1At\nd\rog", {"ca", "dog"}},
        TLinesCase{"EndOfTextByteBeforeLineEnd", "cat\x1A\r\ndog", {"cat", "dog"}},
        TLinesCase{"EndOfTextByteAfterLoneCarriageReturn",
                   "cat\r\x1A"
                   "dog\nemu",
                   {"cat", "emu"}},
        TLinesCase{"EndOfTextByteStartingALineEndsTheText", "cat\n\x1A\ndog\n", {"cat"}},
        TLinesCase{"EndOfTextByteFirst", "\x1A", {}},
        // The lone CRs are dropped, so the 0x1A stands first in its line.
        TLinesCase{"EndOfTextByteAfterCarriageReturnsAtLineStartEndsTheText",
                   "ab\n\r\x1A"
                   "cd\nef\n",
                   {"ab"}},
        TLinesCase{"EndOfTextByteAfterCarriageReturnsAtTheVeryStart", "\r\r\x1A\ndog", {}},
        TLinesCase{"CarriageReturnsAloneOnTheLastLine", "ab\n\r\r", {"ab", ""}},
        TLinesCase{"OtherBytesKept",
                   std::string("\xE9t\xE9\0\t\f\x80", 7) + "\n",
                   {std::string("\xE9t\xE9\0\t\f\x80", 7)}},
        TLinesCase{
            "LineLongerThanTheReadersBuffer", Chunk + Chunk + "\r\ndog", {Chunk + Chunk, "dog"}},
        TLinesCase{"CarriageReturnAndLineFeedInDifferentBuffers",
                   Chunk.substr(1) + "\r\ndog",
                   {Chunk.substr(1), "dog"}},
        TLinesCase{"EndOfTextByteFirstInTheSecondBuffer",
                   Chunk.substr(1) + "\n\x1A" + "dog",
                   {Chunk.substr(1)}},
        TLinesCase{"EndOfTextByteInTheSecondBufferAfterACarriageReturn",
                   Chunk.substr(2) + "\n\r\x1A" + "dog",
                   {Chunk.substr(2)}}),
    CaseName);

TEST(PlainTextLines, LinesWithoutLoneCarriageReturnsAreViewsIntoTheText) {
  const std::string text = "cat\r\ndog\nemu";
  // A line such as ca CR t has to be joined in other memory. These lines need no joining, so each
  // view must lie inside the text.
  Platform::SplitPlainTextLines(text, [&](std::string_view Line) {
    EXPECT_GE(Line.data(), text.data());
    EXPECT_LE(Line.data() + Line.size(), text.data() + text.size());
  });
}

class ListLinesTest : public testing::TestWithParam<TLinesCase> {};

TEST_P(ListLinesTest, WholeBufferSplit) {
  Lines lines;
  const std::string& text = GetParam().Text;
  TestSupport::SplitListLines(text, [&](std::string_view Line) {
    EXPECT_GE(Line.data(), text.data());
    lines.emplace_back(Line);
  });
  EXPECT_EQ(lines, GetParam().Expected);
}

TEST_P(ListLinesTest, WholeFileRead) {
  TTempFolder folder;
  WriteBytes(folder / "words.dic", GetParam().Text);
  Lines lines;
  TestSupport::ReadListLines(folder / "words.dic",
                             [&](std::string_view Line) { lines.emplace_back(Line); });
  EXPECT_EQ(lines, GetParam().Expected);
}

// CR LF counts as one line end but LF CR as two, so a LF CR b has an empty line between a and b.
// Unlike in plain text, 0x1A is an ordinary byte here and NUL ends the text. Strings with a NUL
// are built with their length, since they would otherwise stop at it.
INSTANTIATE_TEST_SUITE_P(
    Texts, ListLinesTest,
    testing::Values(TLinesCase{"Empty", "", {}},
                    TLinesCase{"AllThreeLineEnds", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
                    TLinesCase{"FinalLineEndGivesNoExtraLine",
                               "\x80"
                               "cat\r\n\x83t\r\n",
                               {"\x80"
                                "cat",
                                "\x83t"}},
                    TLinesCase{"EmptyLinesInside", "a\r\n\r\nb", {"a", "", "b"}},
                    TLinesCase{"LineFeedThenCarriageReturnIsTwoLineEnds", "a\n\rb", {"a", "", "b"}},
                    TLinesCase{"CarriageReturnsOnly", "\r\r", {"", ""}},
                    TLinesCase{"NulEndsTheText", std::string("ab\0cd\nef", 8), {"ab"}},
                    TLinesCase{"NulFirst", std::string("\0ab", 3), {}},
                    TLinesCase{"EndOfTextByteIsAnOrdinaryByte",
                               "a\x1A"
                               "b\r\nc",
                               {"a\x1A"
                                "b",
                                "c"}}),
    CaseName);

TEST(ReadWholeFile, ReadsEveryByteOfAFileLargerThanOneRead) {
  TTempFolder folder;
  std::string bytes;
  // Since 7 is odd, i * 7 cut to a byte runs through all 256 values, so NUL, CR and 0x1A occur and
  // must come through unchanged.
  for (int i = 0; i < 300000; ++i) bytes.push_back(static_cast<char>(i * 7));
  WriteBytes(folder / "big", bytes);
  EXPECT_EQ(Platform::ReadWholeFile(folder / "big", {}), bytes);
}

TEST(ReadWholeFile, EmptyFile) {
  TTempFolder folder;
  WriteBytes(folder / "empty", "");
  EXPECT_EQ(Platform::ReadWholeFile(folder / "empty", {}), "");
}

TEST(ReadWholeFile, MissingFileRaisesAnErrorNamingIt) {
  TTempFolder folder;
  const auto fileName = folder / "missing.dic";
  try {
    Platform::ReadWholeFile(fileName, {});
    FAIL() << "no error raised";
  } catch (const Platform::EFileError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Cannot open file " + fileName + ": No such file or directory");
  }
}

TEST(ReadWholeFile, FolderRaisesAnErrorNamingIt) {
  TTempFolder folder;
  try {
    Platform::ReadWholeFile(folder.Path().string(), {});
    FAIL() << "no error raised";
  } catch (const Platform::EFileError& error) {
    EXPECT_NE(std::string(error.what()).find(folder.Path().string()), std::string::npos);
  }
}

TEST(ReadWholeFileIfExists, MissingFileOrFolderGivesFalseAndLeavesTheText) {
  TTempFolder folder;
  WriteBytes(folder / "file", "x");
  std::string text = "kept";
  EXPECT_FALSE(Platform::ReadWholeFileIfExists(folder / "missing", {}, text));
  // The slash operator binds tighter than plus, so this names an entry below a plain file: a path
  // through something that is no folder counts as missing and does not raise.
  EXPECT_FALSE(Platform::ReadWholeFileIfExists(folder / "file" + "/below", {}, text));
  EXPECT_EQ(text, "kept");
  EXPECT_TRUE(Platform::ReadWholeFileIfExists(folder / "file", {}, text));
  EXPECT_EQ(text, "x");
}

TEST(TextFileReader, MissingFileRaisesAnErrorNamingIt) {
  TTempFolder folder;
  const auto fileName = folder / "missing.txt";
  try {
    TestSupport::TTextFileReader reader(fileName);
    FAIL() << "no error raised";
  } catch (const Platform::EFileError& error) {
    EXPECT_NE(std::string(error.what()).find("Cannot open file " + fileName), std::string::npos);
  }
}

TEST(TextFileReader, NothingIsLeftAfterClose) {
  TTempFolder folder;
  WriteBytes(folder / "words.txt", "cat\ndog\n");
  TestSupport::TTextFileReader reader(folder / "words.txt");
  std::string line;
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, "cat");
  // The line dog is still unread here, and closing discards it.
  reader.Close();
  EXPECT_TRUE(reader.Eof());
  EXPECT_FALSE(reader.ReadLine(line));
}

}  // namespace
}  // namespace PlatformTests
