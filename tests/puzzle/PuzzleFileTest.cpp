// The puzzle file: what is read from it, what is refused and how the refusal reads.
#include <gtest/gtest.h>

#include <string>

#include "CaseTable.h"
#include "zarnel/platform/FileError.h"
#include "zarnel/puzzle/PuzzleFile.h"

namespace U_Zarnel::Testing {
namespace {

// Only a label here: the parser gets the text itself, and the refusal tests expect this name in
// the message.
const std::string FileName = "/tmp/today.puzzle";

// The section line comes first and is exactly 10 bytes long with its CR LF, which the level test
// relies on when it cuts that line off. Values go in unchecked, so a case can spoil one key and
// keep the others good. The closing line end lets a case append another key.
std::string FileText(const std::string& Title, const std::string& Words,
                     const std::string& Letters) {
  return "[Puzzle]\r\nTitle=" + Title + "\r\nWords=" + Words + "\r\nLetters=" + Letters + "\r\n";
}

// Ten beginnings in alphabetical order, the same as those of PrintedPuzzle(), with which the good
// files are compared. The case tables below read this string while they are initialised, so it
// must stay above them.
const std::string GoodWords = "AHE BEE CHU DOR GAV KIT MIN REA SIG TEA";

// Takes a string and not a char because a character may be several bytes in UTF-8: 121 times C3 A9
// is 121 characters in 242 bytes. A count of zero gives an empty string.
std::string Repeated(const std::string& Text, int Count) {
  std::string Result;
  for (int i = 0; i < Count; ++i) Result += Text;
  return Result;
}

TEST(PuzzleFileTest, ReadsTheThreeKeys) {
  const TPuzzle Puzzle =
      ParsePuzzleText(FileText("Puzzle of 23 December 2026", GoodWords, "DEFGHKLMNX"), FileName);
  EXPECT_EQ(Puzzle.Title, "Puzzle of 23 December 2026");
  EXPECT_EQ(Puzzle.Beginnings, PrintedPuzzle().Beginnings);
  EXPECT_EQ(Puzzle.Letters, "DEFGHKLMNX");
}

// Only the title is given per case; beginnings and letters must come out the same however the text
// is encoded or laid out.
struct TGoodFile {
  const char* Name;
  std::string Text;
  std::string Title;
};

class GoodPuzzleFileTest : public testing::TestWithParam<TGoodFile> {};

TEST_P(GoodPuzzleFileTest, IsRead) {
  const TPuzzle Puzzle = ParsePuzzleText(GetParam().Text, FileName);
  EXPECT_EQ(Puzzle.Title, GetParam().Title);
  EXPECT_EQ(Puzzle.Beginnings, PrintedPuzzle().Beginnings);
  EXPECT_EQ(Puzzle.Letters, "DEFGHKLMNX");
}

// Title length is counted in characters: 119 of two bytes and one of three make 241 bytes and
// still fit the limit of 120. In a Western file byte F9 becomes C3 B9 and byte 80 becomes E2 82
// AC, so the title comes out as UTF-8 either way. Blanks around keys and values are dropped, those
// inside a title stay, and Title=B under [Other] does not count.
INSTANTIATE_TEST_SUITE_P(
    Files, GoodPuzzleFileTest,
    testing::Values(
        TGoodFile{"LfLineEnds", "[Puzzle]\nTitle=A\nWords=" + GoodWords + "\nLetters=DEFGHKLMNX\n",
                  "A"},
        TGoodFile{
            "CommentsAndOtherSections",
            "; made by hand\r\n[Other]\r\nTitle=B\r\n[Puzzle]\r\n; difficulty 3\r\nTitle=A\r\n"
            "Words=" +
                GoodWords + "\r\nLetters=DEFGHKLMNX",
            "A"},
        TGoodFile{"KeysInAnyCaseAndOrder",
                  "[puzzle]\r\nletters = DEFGHKLMNX\r\nWORDS=" + GoodWords +
                      "\r\ntitle=  Spaced  title  \r\n",
                  "Spaced  title"},
        TGoodFile{"TitleOfMaximalLength", FileText(std::string(120, 'x'), GoodWords, "DEFGHKLMNX"),
                  std::string(120, 'x')},
        TGoodFile{"TitleWithEightBitText",
                  FileText("Puzzle of 1 d\xC3\xA9"
                           "cembre",
                           GoodWords, "DEFGHKLMNX"),
                  "Puzzle of 1 d\xC3\xA9"
                  "cembre"},
        TGoodFile{"Utf8TitleOfMaximalLengthInCharacters",
                  FileText(Repeated("\xC3\xA9", 119) + "\xE2\x82\xAC", GoodWords, "DEFGHKLMNX"),
                  Repeated("\xC3\xA9", 119) + "\xE2\x82\xAC"},
        TGoodFile{"WesternTitle", FileText("P\xF9zzle \x80 5", GoodWords, "DEFGHKLMNX"),
                  "P\xC3\xB9zzle \xE2\x82\xAC 5"},
        // One byte that is no UTF-8 makes the whole file Western, its title too.
        TGoodFile{"WesternComment",
                  "; caf\xE9\r\n" + FileText("P\xC3\xB9zzle", GoodWords, "DEFGHKLMNX"),
                  "P\xC3\x83\xC2\xB9zzle"},
        TGoodFile{"Utf8WithByteOrderMark",
                  "\xEF\xBB\xBF" + FileText("P\xC3\xB9zzle", GoodWords, "DEFGHKLMNX"),
                  "P\xC3\xB9zzle"},
        TGoodFile{"CarriageReturnLineEnds",
                  "[Puzzle]\rTitle=A\rWords=" + GoodWords + "\rLetters=DEFGHKLMNX\r", "A"}),
    TCaseName());

struct TBrokenFile {
  const char* Name;
  std::string Text;
  std::string Message;  // after "Puzzle file " + FileName + ", key "
};

class BrokenPuzzleFileTest : public testing::TestWithParam<TBrokenFile> {};

TEST_P(BrokenPuzzleFileTest, IsRefusedNamingFileKeyAndFault) {
  try {
    ParsePuzzleText(GetParam().Text, FileName);
    // Reached only when nothing was thrown; without it an accepted text would pass the test in
    // silence.
    ADD_FAILURE() << "accepted";
  } catch (const EPuzzleFileError& Error) {
    // The whole message is compared, so a change of wording in the parser needs the same change in
    // the table.
    EXPECT_EQ(Error.what(), "Puzzle file " + FileName + ", key " + GetParam().Message);
  }
}

// Good letters for the cases whose fault lies elsewhere, so that the message expected can come
// from that fault alone.
const std::string L = "DEFGHKLMNX";

// Some texts break several rules, and the message shows which is reported first. With all three
// keys outside the section, Title is named. "AHE,BEE CHU ..." splits into nine pieces, yet the
// ill-formed piece is reported and not the number; "D E F ..." has 19 characters, yet the space is
// reported. REA REA is a repetition, not a fault of order. A lone CR between CR LF lines belongs
// to the title, though in a text with no other line ends it ends the line.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenPuzzleFileTest,
    testing::Values(
        TBrokenFile{"KeysOutsideTheSection",
                    "Title=A\r\nWords=" + GoodWords + "\r\nLetters=" + L + "\r\n[Puzzle]\r\n",
                    "Title: missing from section [Puzzle]"},
        TBrokenFile{"NoWords", "[Puzzle]\r\nTitle=A\r\nLetters=" + L + "\r\n",
                    "Words: missing from section [Puzzle]"},
        TBrokenFile{"NoLetters", "[Puzzle]\r\nTitle=A\r\nWords=" + GoodWords + "\r\n",
                    "Letters: missing from section [Puzzle]"},
        TBrokenFile{"EmptyTitle", FileText("", GoodWords, L), "Title: is empty"},
        TBrokenFile{"TitleWithATab", FileText("A\tB", GoodWords, L),
                    "Title: holds byte 0x09, not one line of text"},
        TBrokenFile{"TitleWithALoneCarriageReturn", FileText("A\rB", GoodWords, L),
                    "Title: holds byte 0x0D, not one line of text"},
        TBrokenFile{"TitleTooLong", FileText(std::string(121, 'x'), GoodWords, L),
                    "Title: is longer than 120 characters"},
        TBrokenFile{"Utf8TitleTooLong", FileText(Repeated("\xC3\xA9", 121), GoodWords, L),
                    "Title: is longer than 120 characters"},
        TBrokenFile{"TitleWithANextLine",
                    FileText("A\xC2\x85"
                             "B",
                             GoodWords, L),
                    "Title: holds character U+0085, not one line of text"},
        TBrokenFile{"TitleWithALineSeparator",
                    FileText("A\xE2\x80\xA8"
                             "B",
                             GoodWords, L),
                    "Title: holds character U+2028, not one line of text"},
        TBrokenFile{"WesternTitleWithAnUnassignedByte",
                    FileText("A\x81"
                             "B",
                             GoodWords, L),
                    "Title: holds character U+0081, not one line of text"},
        TBrokenFile{"AccentedLetter", FileText("A", GoodWords, "DEFGHKLMN\xC3\x89"),
                    "Letters: character U+00C9 is not a capital letter"},
        TBrokenFile{"NineBeginnings", FileText("A", "AHE BEE CHU DOR GAV KIT MIN REA SIG", L),
                    "Words: has 9 beginnings, not ten"},
        TBrokenFile{"OneBeginning", FileText("A", "AHE", L), "Words: has 1 beginning, not ten"},
        TBrokenFile{"ElevenBeginnings", FileText("A", GoodWords + " TEN", L),
                    "Words: has 11 beginnings, not ten"},
        TBrokenFile{"EmptyWords", FileText("A", "", L),
                    "Words: the beginnings must be separated by single spaces"},
        TBrokenFile{"TwoSpaces", FileText("A", "AHE  BEE CHU DOR GAV KIT MIN REA SIG TEA", L),
                    "Words: the beginnings must be separated by single spaces"},
        TBrokenFile{"Comma", FileText("A", "AHE,BEE CHU DOR GAV KIT MIN REA SIG TEA", L),
                    "Words: \"AHE,BEE\" is not three capital letters"},
        TBrokenFile{"SmallLetters", FileText("A", "AHE bee CHU DOR GAV KIT MIN REA SIG TEA", L),
                    "Words: \"bee\" is not three capital letters"},
        TBrokenFile{"FourLetters", FileText("A", "AHEM BEE CHU DOR GAV KIT MIN REA SIG TEA", L),
                    "Words: \"AHEM\" is not three capital letters"},
        TBrokenFile{"BeginningTwice", FileText("A", "AHE BEE CHU DOR GAV KIT MIN REA REA TEA", L),
                    "Words: REA is given twice"},
        TBrokenFile{"BeginningsUnsorted",
                    FileText("A", "BEE AHE CHU DOR GAV KIT MIN REA SIG TEA", L),
                    "Words: BEE stands before AHE; the beginnings must be in alphabetical order"},
        TBrokenFile{"NineLetters", FileText("A", GoodWords, "DEFGHKLMN"),
                    "Letters: has 9 letters, not ten"},
        TBrokenFile{"OneLetter", FileText("A", GoodWords, "D"), "Letters: has 1 letter, not ten"},
        TBrokenFile{"SmallLetter", FileText("A", GoodWords, "DEFGHKLMNx"),
                    "Letters: 'x' is not a capital letter"},
        TBrokenFile{"SpacedLetters", FileText("A", GoodWords, "D E F G H K L M N X"),
                    "Letters: byte 0x20 is not a capital letter"},
        TBrokenFile{"LetterTwice", FileText("A", GoodWords, "DEFGHKLMNN"),
                    "Letters: N is given twice"},
        TBrokenFile{"LettersUnsorted", FileText("A", GoodWords, "DEFGHKLMXN"),
                    "Letters: X stands before N; the letters must be in alphabetical order"},
        TBrokenFile{"UnknownLevel", FileText("A", GoodWords, L) + "Level=extreme\r\n",
                    "Level: \"extreme\" is not easy, medium or hard"},
        TBrokenFile{"LevelInCapitals", FileText("A", GoodWords, L) + "Level=Hard\r\n",
                    "Level: \"Hard\" is not easy, medium or hard"},
        TBrokenFile{"EmptyLevel", FileText("A", GoodWords, L) + "Level=\r\n",
                    "Level: \"\" is not easy, medium or hard"}),
    TCaseName());

// A file opened as a puzzle by mistake is said to be none, not a puzzle with a key missing.
struct TNoPuzzleFile {
  const char* Name;
  std::string Text;
  std::string Reason;  // after FileName + " is not a puzzle file: "
};

// Kept apart from the broken files because the message has another form: it names the file and a
// reason, but no key.
class NoPuzzleFileTest : public testing::TestWithParam<TNoPuzzleFile> {};

TEST_P(NoPuzzleFileTest, IsSaidToBeNone) {
  try {
    ParsePuzzleText(GetParam().Text, FileName);
    ADD_FAILURE() << "accepted";
  } catch (const EPuzzleFileError& Error) {
    EXPECT_EQ(Error.what(), FileName + " is not a puzzle file: " + GetParam().Reason);
  }
}

// A missing section is reported ahead of missing keys: the [Files] text lacks Words and Letters
// too, but only the section is mentioned.
const std::string NoSection = "it has no section [Puzzle]";

// The two binary texts state their lengths, 6 and 16 bytes, because a plain C string would end at
// their first zero byte. Binary begins with one, so without its length it would be an empty text
// and be refused as such.
INSTANTIATE_TEST_SUITE_P(
    Files, NoPuzzleFileTest,
    testing::Values(TNoPuzzleFile{"Empty", "", "it is empty"},
                    TNoPuzzleFile{"Binary", std::string("\x00\x01\xFE\xFF\x00\x9C", 6), NoSection},
                    TNoPuzzleFile{"PngImage",
                                  std::string("\x89PNG\r\n\x1A\n\x00\x00\x00\rIHDR", 16),
                                  NoSection},
                    TNoPuzzleFile{"WordList", "cat\ndog\n", NoSection},
                    TNoPuzzleFile{"AnotherSettingsFile", "[Files]\r\nTitle=A\r\n", NoSection}),
    TCaseName());

// The lines come without line ends, so the loop adds CR LF to each. The extra line is written as a
// comment below the section header and skipped in reading, so the puzzle read back still equals
// the one written.
TEST(PuzzleFileTest, WrittenLinesReadBackTheSamePuzzle) {
  TPuzzle Puzzle = PrintedPuzzle();
  Puzzle.Title = "Puzzle 7";
  std::string Text;
  for (const std::string& Line : PuzzleFileLines(Puzzle, {"difficulty 12"})) Text += Line + "\r\n";
  EXPECT_EQ(Text, "[Puzzle]\r\n; difficulty 12\r\nTitle=Puzzle 7\r\nWords=" + GoodWords +
                      "\r\nLetters=DEFGHKLMNX\r\n");
  EXPECT_EQ(ParsePuzzleText(Text, FileName), Puzzle);
}

// Files made before levels have no Level key; a puzzle with a level writes and reads it back.
TEST(PuzzleFileTest, TheLevelIsReadAndWrittenWhenThereIsOne) {
  // Unlike the other three keys, Level may be missing; that reads as no level at all, not as a
  // default one.
  EXPECT_EQ(ParsePuzzleText(FileText("A", GoodWords, "DEFGHKLMNX"), FileName).Level, std::nullopt);
  for (const TLevel Level : AllLevels) {
    TPuzzle Puzzle = PrintedPuzzle();
    Puzzle.Level = Level;
    std::string Text;
    for (const std::string& Line : PuzzleFileLines(Puzzle, {})) Text += Line + "\r\n";
    // Level is the last line, spelled as LevelName gives it. A level added to AllLevels is tried
    // here by itself, but the refusals in the table above spell out easy, medium or hard.
    EXPECT_EQ(Text, FileText(Puzzle.Title, GoodWords, "DEFGHKLMNX") +
                        "Level=" + std::string(LevelName(Level)) + "\r\n");
    EXPECT_EQ(ParsePuzzleText(Text, FileName), Puzzle);
  }
  // Cutting 10 bytes removes [Puzzle] and its CR LF, 8 + 2, so that the level can stand between a
  // new header and the title. This shows that the key is found in any place, in small letters and
  // with blanks around the equals sign.
  EXPECT_EQ(ParsePuzzleText(
                "[Puzzle]\r\nlevel = easy\r\n" + FileText("A", GoodWords, "DEFGHKLMNX").substr(10),
                FileName)
                .Level,
            TLevel::Easy);
}

// The path must not exist where the test runs. EXPECT_THROW also accepts a type derived from the
// one named.
TEST(PuzzleFileTest, AMissingFileIsAFileError) {
  EXPECT_THROW(ReadPuzzleFile("/nonexistent/zarnel.puzzle"), Platform::EFileError);
}

}  // namespace
}  // namespace U_Zarnel::Testing
