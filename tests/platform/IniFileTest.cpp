/*
 * Checks reading and writing single values of an INI file byte for byte, on files made in a
 * temporary folder. Two tables carry most of the rules: one pairs a file's text with the value a
 * lookup must give, the other pairs the text before a write with the whole text after it. The
 * single tests then make the file system refuse: a path through a file, a folder in the file's
 * place, a full disk, and special or huge files. In these a failed write must raise an error
 * naming the file, and where an old file is compared afterwards it must be unchanged.
 */
#include "zarnel/platform/IniFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ExpectWriteError.h"
#include "FifoWriter.h"
#include "FileSizeLimit.h"
#include "TempFolder.h"
#include "zarnel/platform/FileError.h"
#include "zarnel/platform/FileNames.h"

namespace PlatformTests {
namespace {

using Platform::TIniFile;

// No file text in the tables contains this, so getting it back proves that the key was not found,
// and an empty value stays distinct from a missing one.
constexpr const char* Default = "<default>";

// Text is the exact content of the file, and Expected is Default where the lookup must find
// nothing.
struct TReadCase {
  const char* Name;
  std::string Text;
  std::string Section;
  std::string Key;
  std::string Expected;
};

void PrintTo(const TReadCase& C, std::ostream* Out) {
  *Out << C.Name;
}

class IniReadTest : public testing::TestWithParam<TReadCase> {};

TEST_P(IniReadTest, ReadsTheValueOrTheDefault) {
  TTempFolder folder;
  const auto fileName = folder / "Dic.ini";
  WriteBytes(fileName, GetParam().Text);
  // Kept to show that a lookup does not write, for instance to tidy line ends or drop a byte order
  // mark.
  const auto before = ReadBytes(fileName);

  EXPECT_EQ(TIniFile(fileName).ReadString(GetParam().Section, GetParam().Key, Default),
            GetParam().Expected);
  EXPECT_EQ(ReadBytes(fileName), before);
}

// Section and key match in any case, and the first of duplicates wins: a key found only in a
// second [Files] gives the default. The first equals sign ends the key, so later ones belong to
// the value. Blanks around key and value are dropped, those inside are kept. A lone carriage
// return ends a line only in a file without line feeds: "a=1\rb=2" is two lines there, but among
// line feeds it is one line whose value is "1\rb=2".
INSTANTIATE_TEST_SUITE_P(
    Files, IniReadTest,
    testing::Values(
        TReadCase{"KeyPresent", "[Files]\r\nLarge Dictionary=/a/Full.Dic\r\n", "Files",
                  "Large Dictionary", "/a/Full.Dic"},
        TReadCase{"KeyAbsent", "[Files]\r\nSmall Dictionary=/a/Small.Dic\r\n", "Files",
                  "Large Dictionary", Default},
        TReadCase{"SectionAbsent", "[Other]\r\nLarge Dictionary=/a\r\n", "Files",
                  "Large Dictionary", Default},
        TReadCase{"OtherCase", "[fILES]\r\nlarge DICTIONARY=/a\r\n", "Files", "Large Dictionary",
                  "/a"},
        TReadCase{"FirstOfDuplicateSections", "[Files]\na=1\n[Other]\na=9\n[Files]\na=2\nb=3\n",
                  "Files", "a", "1"},
        TReadCase{"KeyOnlyInSecondOfDuplicateSections", "[Files]\na=1\n[Files]\nb=3\n", "Files",
                  "b", Default},
        TReadCase{"FirstOfDuplicateKeys", "[Files]\na=1\na=2\n", "Files", "a", "1"},
        TReadCase{"CommentsAndBlankLines", "; a=0\r\n\r\n[Files]\r\n; a=1\r\n# a=2\r\n\r\na=3\r\n",
                  "Files", "a", "3"},
        TReadCase{"CommentedKeyOnly", "[Files]\r\n;a=1\r\n", "Files", "a", Default},
        TReadCase{"KeyOfTheNextSection", "[Files]\r\n[Other]\r\na=1\r\n", "Files", "a", Default},
        TReadCase{"KeyBeforeAnySection", "a=1\r\n[Files]\r\n", "Files", "a", Default},
        TReadCase{"LineFeedsWithoutFinalLineEnd", "[Files]\nLarge Dictionary=/x y/z", "Files",
                  "Large Dictionary", "/x y/z"},
        TReadCase{"CarriageReturnsAlone", "[Other]\ra=0\r[Files]\rb=2\ra=1\r", "Files", "a", "1"},
        TReadCase{"CarriageReturnsAloneWithoutFinalLineEnd", "[Files]\ra=1", "Files", "a", "1"},
        TReadCase{"LoneCarriageReturnAmongLineFeeds", "[Files]\r\na=1\rb=2\r\n", "Files", "a",
                  "1\rb=2"},
        TReadCase{"ByteOrderMark", "\xEF\xBB\xBF[Files]\r\na=1\r\n", "Files", "a", "1"},
        TReadCase{"BackslashesSpacesAndEquals",
                  "[Files]\r\nLarge Dictionary=C:\\My Files\\a=b.dic\r\n", "Files",
                  "Large Dictionary", "C:\\My Files\\a=b.dic"},
        TReadCase{"SpacesAroundKeyAndValue", "[Files]\r\n  Large Dictionary \t=  /my  files \t\r\n",
                  "Files", "Large Dictionary", "/my  files"},
        TReadCase{"SpacesInSectionHeader", " [ Files ] \r\na=1\r\n", "Files", "a", "1"},
        TReadCase{"EmptyValueIsNoDefault", "[Files]\r\nLarge Dictionary=\r\n", "Files",
                  "Large Dictionary", ""},
        TReadCase{"EmptyFile", "", "Files", "a", Default}),
    [](const testing::TestParamInfo<TReadCase>& info) { return info.param.Name; });

TEST(IniFile, ReadingAMissingFileGivesTheDefaultAndCreatesNothing) {
  TTempFolder folder;
  EXPECT_EQ(TIniFile(folder / "Dic.ini").ReadString("Files", "Large Dictionary", "/d/Full.Dic"),
            "/d/Full.Dic");
  // A lookup must not leave an empty settings file behind.
  EXPECT_TRUE(folder.Entries().empty());
}

// After is the complete file, so a change to a line that should have been left alone fails the
// case too.
struct TWriteCase {
  const char* Name;
  std::optional<std::string> Before;  // nullopt: no file
  std::string Section;
  std::string Key;
  std::string Value;
  std::string After;
};

void PrintTo(const TWriteCase& C, std::ostream* Out) {
  *Out << C.Name;
}

class IniWriteTest : public testing::TestWithParam<TWriteCase> {};

TEST_P(IniWriteTest, ChangesOnlyTheKeysLine) {
  const auto& c = GetParam();
  TTempFolder folder;
  const auto fileName = folder / "Dic.ini";
  if (c.Before) WriteBytes(fileName, *c.Before);

  // One object does both the write and the read below, so it must see its own change and not
  // contents from before it.
  TIniFile ini(fileName);
  ini.WriteString(c.Section, c.Key, c.Value);

  EXPECT_EQ(ReadBytes(fileName), c.After);
  EXPECT_EQ(ini.ReadString(c.Section, c.Key, Default), c.Value);
  // Nothing but the settings file may remain, so any temporary file of the write has to be gone.
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"Dic.ini"});
}

// A written line ends in CR LF even among line feeds, and the other lines keep their ends, except
// that a file with carriage returns alone is turned to CR LF throughout. A new key goes after the
// section's last key, ahead of blank lines and comments, or straight after the header if there is
// none. A last line without an end gets one first: "[Files]\na=1" plus b=2 becomes
// "[Files]\na=1\r\nb=2\r\n". A replaced line keeps the file's spelling of the key but loses the
// blanks around the equals sign.
INSTANTIATE_TEST_SUITE_P(
    Files, IniWriteTest,
    testing::Values(
        TWriteCase{"NoFile", std::nullopt, "Files", "Large Dictionary", "/p/Full.Dic",
                   "[Files]\r\nLarge Dictionary=/p/Full.Dic\r\n"},
        TWriteCase{
            "KeyPresent",
            "; mine\n[Files]\nSmall Dictionary=s\nLarge Dictionary=old\nMedium Dictionary=m\n",
            "Files", "Large Dictionary", "new",
            "; mine\n[Files]\nSmall Dictionary=s\nLarge Dictionary=new\r\nMedium "
            "Dictionary=m\n"},
        TWriteCase{
            "KeyAbsentGoesAfterTheSectionsLastKey",
            "[Files]\r\nSmall Dictionary=s\r\n\r\n[Other]\r\nx=1\r\n", "Files", "Large Dictionary",
            "new",
            "[Files]\r\nSmall Dictionary=s\r\nLarge Dictionary=new\r\n\r\n[Other]\r\nx=1\r\n"},
        TWriteCase{"KeyAbsentGoesBeforeTrailingComment", "[Files]\r\na=1\r\n; note\r\n", "Files",
                   "b", "2", "[Files]\r\na=1\r\nb=2\r\n; note\r\n"},
        TWriteCase{"KeyAbsentInSectionWithoutKeys", "[Files]\n\n[Other]\n", "Files", "a", "1",
                   "[Files]\na=1\r\n\n[Other]\n"},
        TWriteCase{"SectionAbsent", "[Other]\r\nx=1\r\n", "Files", "Large Dictionary", "new",
                   "[Other]\r\nx=1\r\n[Files]\r\nLarge Dictionary=new\r\n"},
        TWriteCase{"SectionAbsentNoFinalLineEnd", "[Other]\nx=1", "Files", "a", "1",
                   "[Other]\nx=1\r\n[Files]\r\na=1\r\n"},
        TWriteCase{"SectionAbsentFinalLoneCarriageReturn", "[Other]\r\nx=1\r", "Files", "a", "1",
                   "[Other]\r\nx=1\r\n[Files]\r\na=1\r\n"},
        TWriteCase{"KeyAbsentAfterLastLineWithoutLineEnd", "[Files]\na=1", "Files", "b", "2",
                   "[Files]\na=1\r\nb=2\r\n"},
        TWriteCase{"HeaderIsLastLineWithoutLineEnd", "[Files]", "Files", "a", "1",
                   "[Files]\r\na=1\r\n"},
        TWriteCase{"CarriageReturnsAloneBecomeCrLf", "[Files]\ra=1\rb=2\r[Other]\rx=1", "Files",
                   "a", "new", "[Files]\r\na=new\r\nb=2\r\n[Other]\r\nx=1\r\n"},
        TWriteCase{"CarriageReturnsAloneSectionAbsent", "[Other]\rx=1\r", "Files", "a", "1",
                   "[Other]\r\nx=1\r\n[Files]\r\na=1\r\n"},
        TWriteCase{"OtherCaseKeepsTheFilesSpelling", "[FILES]\r\nlarge dictionary = old \r\n",
                   "Files", "Large Dictionary", "new", "[FILES]\r\nlarge dictionary=new\r\n"},
        TWriteCase{"FirstOfDuplicateSections",
                   "[Files]\r\na=1\r\n[Files]\r\nLarge Dictionary=old\r\n", "Files",
                   "Large Dictionary", "new",
                   "[Files]\r\na=1\r\nLarge Dictionary=new\r\n[Files]\r\nLarge "
                   "Dictionary=old\r\n"},
        TWriteCase{"ByteOrderMarkKept", "\xEF\xBB\xBF[Files]\r\nLarge Dictionary=old\r\n", "Files",
                   "Large Dictionary", "new", "\xEF\xBB\xBF[Files]\r\nLarge Dictionary=new\r\n"},
        TWriteCase{"BackslashesSpacesAndEqualsLiteral", "[Files]\r\n", "Files", "Large Dictionary",
                   "C:\\My Files\\a=b.dic",
                   "[Files]\r\nLarge Dictionary=C:\\My Files\\a=b.dic\r\n"},
        TWriteCase{"EmptyValue", "[Files]\r\nLarge Dictionary=old\r\n", "Files", "Large Dictionary",
                   "", "[Files]\r\nLarge Dictionary=\r\n"},
        TWriteCase{"CommentedKeyIsNotTheKey", "[Files]\r\n;a=0\r\n", "Files", "a", "1",
                   "[Files]\r\na=1\r\n;a=0\r\n"}),
    [](const testing::TestParamInfo<TWriteCase>& info) { return info.param.Name; });

TEST(IniFile, WriteIntoAMissingFolderRaisesTheExactMessage) {
  TTempFolder folder;
  // A regular file used as a folder makes the write fail for any user, root included, which a
  // folder without write permission would not.
  WriteBytes(folder / "file", "not a folder");
  const auto fileName = folder / "file" + "/Dic.ini";
  ExpectWriteError([&] { TIniFile(fileName).WriteString("Files", "Large Dictionary", "/x"); },
                   fileName, "Not a directory");
}

TEST(IniFile, WriteThatCannotReplaceTheFileRaisesAndLeavesNoTemporaryFile) {
  TTempFolder folder;
  // A folder bearing the settings file's name cannot be replaced by a file, so the write fails
  // however much of the new content was already prepared.
  std::filesystem::create_directory(folder / "Dic.ini");
  ExpectWriteError(
      [&] { TIniFile(folder / "Dic.ini").WriteString("Files", "Large Dictionary", "/x"); },
      folder / "Dic.ini", "Is a directory");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"Dic.ini"});
}

TEST(IniFile, WriteOnAFullDiskKeepsTheOldFile) {
  TTempFolder folder;
  const auto fileName = folder / "Dic.ini";
  const std::string before = "[Files]\r\nLarge Dictionary=/old/Full.Dic\r\n";
  WriteBytes(fileName, before);
  {
    // The header line "[Files]" with its CR LF is 9 bytes, so not even that fits into 8. The limit
    // holds for the whole process, and the inner block lifts it before anything else is written.
    TFileSizeLimit fullDisk(8);
    EXPECT_THROW(TIniFile(fileName).WriteString("Files", "Large Dictionary", "/new/Full.Dic"),
                 Platform::EFileError);
  }
  // The old bytes survive only if the new content is completed elsewhere before it takes the
  // file's place; writing over the file directly would have cut it short.
  EXPECT_EQ(ReadBytes(fileName), before);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"Dic.ini"});
}

TEST(IniFile, WriteThroughASymbolicLinkReplacesTheFileItNames) {
  TTempFolder folder;
  WriteBytes(folder / "real.ini", "[Files]\r\n");
  std::filesystem::create_symlink(folder / "real.ini", folder / "Dic.ini");

  TIniFile(folder / "Dic.ini").WriteString("Files", "a", "1");

  // Replacing the link itself would leave a regular file here and the old content in real.ini, so
  // both are checked.
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "Dic.ini"));
  EXPECT_EQ(ReadBytes(folder / "real.ini"), "[Files]\r\na=1\r\n");
}

// What has been put in a settings file's place can neither make the reader wait nor take its
// memory: a FIFO, a link to an endless device or a huge file is an error naming the file, and
// the write that would need its old contents fails rather than lose them.
TEST(IniFile, AFifoADeviceOrAHugeFileIsAnErrorNamingIt) {
  TTempFolder folder;
  ASSERT_TRUE(MakeFifo(folder / "fifo.ini"));
  // This device yields zero bytes without end, so reading until the end of the file would never
  // finish.
  std::filesystem::create_symlink("/dev/zero", folder / "zero.ini");
  WriteBytes(folder / "huge.ini", "[Files]\r\n");
  // One byte over the limit is enough to be refused. The file is extended with zeros, so the test
  // need not write a mebibyte itself.
  std::filesystem::resize_file(folder / "huge.ini", Platform::MaxSettingsFileBytes + 1);
  // The writer is there for a reader that does open the FIFO: that reader is released instead of
  // hanging the test, and Opened reports it. Declared after the folder, it is destroyed first, so
  // its thread has ended before the folder goes.
  const TFifoWriter writer(folder / "fifo.ini", "[Files]\r\na=1\r\n");
  for (const auto& [name, problem] :
       {std::pair{"fifo.ini", "it is a FIFO, not a regular file"},
        std::pair{"zero.ini", "it is a character device, not a regular file"},
        std::pair{"huge.ini", "larger than 1 MiB, the most read from it"}}) {
    const std::string fileName = folder / name;
    try {
      TIniFile(fileName).ReadString("Files", "a", Default);
      ADD_FAILURE() << name << ": no error raised";
    } catch (const Platform::EFileError& error) {
      // A failed read and a failed write begin with different words but give the same reason after
      // the file name.
      EXPECT_EQ(std::string(error.what()), "Cannot read file " + fileName + ": " + problem);
    }
    // A write needs the old contents to keep the other lines, so it meets the same obstacle as the
    // read and must stop there.
    ExpectWriteError([&] { TIniFile(fileName).WriteString("Files", "a", "2"); }, fileName, problem);
  }
  // The FIFO has to be recognised by its type without being opened for reading, in the lookup as
  // well as in the write.
  EXPECT_FALSE(writer.Opened());
}

}  // namespace
}  // namespace PlatformTests
