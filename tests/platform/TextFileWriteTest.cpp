/*
 * Checks that writing lines to a file is all or nothing. New text takes the old file's place only
 * on success, at the end of SaveLines or on the writer's Close; after a failure, or when a writer
 * is dropped before Close, the old bytes are still there. Several tests also list the folder, so a
 * temporary file left beside the target would fail them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ExpectWriteError.h"
#include "FileSizeLimit.h"
#include "ReferenceReaders.h"
#include "TempFolder.h"
#include "zarnel/platform/TextFile.h"

namespace PlatformTests {
namespace {

using Lines = std::vector<std::string>;

TEST(SaveLines, EveryLineEndsInCarriageReturnLineFeed) {
  TTempFolder folder;
  Platform::SaveLines(folder / "out.dic", Lines{"\x80"
                                                "cat",
                                                "", "\x83t"});
  EXPECT_EQ(ReadBytes(folder / "out.dic"),
            "\x80"
            "cat\r\n\r\n\x83t\r\n");
}

TEST(SaveLines, NoLinesGiveAnEmptyFile) {
  TTempFolder folder;
  WriteBytes(folder / "out.dic", "old contents");
  Platform::SaveLines(folder / "out.dic", Lines{});
  EXPECT_EQ(ReadBytes(folder / "out.dic"), "");
}

TEST(SaveLines, ReplacesALongerFileWhollyAndKeepsItsPermissions) {
  TTempFolder folder;
  const auto fileName = folder / "out.dic";
  WriteBytes(fileName, std::string(1000, 'o'));
  chmod(fileName.c_str(), 0640);

  Platform::SaveLines(fileName, Lines{"new"});

  EXPECT_EQ(ReadBytes(fileName), "new\r\n");
  struct stat info {};
  ASSERT_EQ(stat(fileName.c_str(), &info), 0);
  // The mask drops the file-type bits and keeps the permission, set-id and sticky bits.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(folder.Entries(), Lines{"out.dic"});
}

TEST(SaveLines, ManyLinesRoundTripThroughTheListReader) {
  TTempFolder folder;
  Lines lines;
  for (int i = 0; i < 50000; ++i) lines.push_back("line " + std::to_string(i));
  Platform::SaveLines(folder / "out.dic", lines);

  Lines read;
  TestSupport::ReadListLines(folder / "out.dic",
                             [&](std::string_view Line) { read.emplace_back(Line); });
  EXPECT_EQ(read, lines);
}

TEST(SaveLines, IntoAMissingFolderRaisesAnErrorNamingTheFile) {
  TTempFolder folder;
  WriteBytes(folder / "file", "not a folder");
  // The parent is a plain file, not an absent folder, hence the ENOTDIR text.
  const auto fileName = folder / "file" + "/out.dic";
  ExpectWriteError([&] { Platform::SaveLines(fileName, Lines{"cat"}); }, fileName,
                   "Not a directory");
}

TEST(SaveLines, OnAFullDiskKeepsTheOldFileAndLeavesNoTemporaryFile) {
  TTempFolder folder;
  const auto fileName = folder / "out.dic";
  WriteBytes(fileName, "old\r\n");
  // Each line is 35 characters plus CR LF, 740000 bytes in all, far beyond the 4096 allowed below.
  const Lines lines(20000, "a line long enough to fill the disk");
  {
    TFileSizeLimit fullDisk(4096);
    ExpectWriteError([&] { Platform::SaveLines(fileName, lines); }, fileName, "File too large");
  }
  EXPECT_EQ(ReadBytes(fileName), "old\r\n");
  EXPECT_EQ(folder.Entries(), Lines{"out.dic"});
}

TEST(TextFileWriter, TheOldFileStaysUntilClose) {
  TTempFolder folder;
  const auto fileName = folder / "words.txt";
  WriteBytes(fileName, "old\r\n");

  Platform::TTextFileWriter writer(fileName);
  writer.WriteLine("cat");
  writer.WriteLine("dog");
  // The new lines must not show yet, whether or not they are still buffered: only Close puts them
  // in place.
  EXPECT_EQ(ReadBytes(fileName), "old\r\n");
  writer.Close();

  EXPECT_EQ(ReadBytes(fileName), "cat\r\ndog\r\n");
  EXPECT_EQ(folder.Entries(), Lines{"words.txt"});
}

TEST(TextFileWriter, CreatesAMissingFile) {
  TTempFolder folder;
  Platform::TTextFileWriter writer(folder / "words.txt");
  writer.WriteLine("cat");
  writer.Close();
  EXPECT_EQ(ReadBytes(folder / "words.txt"), "cat\r\n");
}

TEST(TextFileWriter, AbandonedBeforeCloseReplacesNothing) {
  TTempFolder folder;
  const auto fileName = folder / "words.txt";
  WriteBytes(fileName, "old\r\n");
  {
    Platform::TTextFileWriter writer(fileName);
    // Five bytes a line make 500000 bytes, more than a small buffer would hold back, so dropping
    // the writer must also clear away what it has already put on disk.
    for (int i = 0; i < 100000; ++i) writer.WriteLine("cat");
  }
  EXPECT_EQ(ReadBytes(fileName), "old\r\n");
  EXPECT_EQ(folder.Entries(), Lines{"words.txt"});
}

TEST(TextFileWriter, FailingMidwayReplacesNothing) {
  TTempFolder folder;
  const auto fileName = folder / "words.txt";
  WriteBytes(fileName, "old\r\n");
  {
    TFileSizeLimit fullDisk(4096);
    ExpectWriteError(
        [&] {
          // The error may come from the constructor, a WriteLine or Close, and the test accepts
          // each, so all of them sit inside the callback.
          Platform::TTextFileWriter writer(fileName);
          for (int i = 0; i < 100000; ++i) writer.WriteLine("cat");
          writer.Close();
        },
        fileName, "File too large");
  }
  EXPECT_EQ(ReadBytes(fileName), "old\r\n");
  EXPECT_EQ(folder.Entries(), Lines{"words.txt"});
}

TEST(TextFileWriter, OverAFolderRaisesAnErrorNamingIt) {
  TTempFolder folder;
  const auto fileName = folder / "words.txt";
  // An empty folder holds the target name. It must survive, and the listing below shows it with no
  // temporary file beside it.
  std::filesystem::create_directory(fileName);
  ExpectWriteError(
      [&] {
        Platform::TTextFileWriter writer(fileName);
        writer.WriteLine("cat");
        writer.Close();
      },
      fileName, "Is a directory");
  EXPECT_EQ(folder.Entries(), Lines{"words.txt"});
}

}  // namespace
}  // namespace PlatformTests
