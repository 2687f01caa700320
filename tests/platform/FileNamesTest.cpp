/*
 * Checks the file name helpers: the existence test against real files, folders and links in a
 * temporary folder, the splitting of paths on text alone, and the program's own name against the
 * running test binary.
 */
#include "zarnel/platform/FileNames.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TempFolder.h"

namespace PlatformTests {
namespace {

using Platform::ExtractFileExt;
using Platform::ExtractFilePath;
using Platform::FileExists;

TEST(FileExists, OnlyFilesCount) {
  TTempFolder folder;
  WriteBytes(folder / "file", "");
  std::filesystem::create_directory(folder / "folder");
  std::filesystem::create_symlink(folder / "file", folder / "link");
  // The target is never created, so following this link finds nothing, while the link above leads
  // to a file and counts as one.
  std::filesystem::create_symlink(folder / "gone", folder / "dangling");

  EXPECT_TRUE(FileExists(folder / "file"));
  EXPECT_TRUE(FileExists(folder / "link"));
  EXPECT_FALSE(FileExists(folder / "folder"));
  EXPECT_FALSE(FileExists(folder / "missing"));
  EXPECT_FALSE(FileExists(folder / "dangling"));
  // Here a regular file stands where a folder is needed; the failed lookup must give false like a
  // missing name.
  EXPECT_FALSE(FileExists(folder / "file" + "/below"));
  EXPECT_FALSE(FileExists(""));
}

TEST(ExtractFilePath, UpToAndIncludingTheLastSeparator) {
  EXPECT_EQ(ExtractFilePath("/usr/share/Full.Dic"), "/usr/share/");
  EXPECT_EQ(ExtractFilePath("/Full.Dic"), "/");
  EXPECT_EQ(ExtractFilePath("/usr/share/"), "/usr/share/");
  EXPECT_EQ(ExtractFilePath("Full.Dic"), "");
  EXPECT_EQ(ExtractFilePath(""), "");
}

TEST(ExtractFileExt, FromTheLastDotOfTheLastPart) {
  EXPECT_EQ(ExtractFileExt("LIST.TXT"), ".TXT");
  EXPECT_EQ(ExtractFileExt("/d/list.txt.bak"), ".bak");
  EXPECT_EQ(ExtractFileExt("/d/list"), "");
  // The dot belongs to the folder, and the last part "c" has none.
  EXPECT_EQ(ExtractFileExt("a.b/c"), "");
  EXPECT_EQ(ExtractFileExt("/d/list."), ".");
  // A leading dot counts as the start of an extension, whereas std::filesystem::path::extension
  // gives an empty one for this name.
  EXPECT_EQ(ExtractFileExt("/d/.profile"), ".profile");
  EXPECT_EQ(ExtractFileExt(""), "");
}

TEST(ProgramFileName, IsTheRunningTestProgram) {
  const auto name = Platform::ProgramFileName();
  EXPECT_TRUE(std::filesystem::path(name).is_absolute());
  // This is the file name of the test binary, so renaming that target breaks the test.
  EXPECT_EQ(std::filesystem::path(name).filename(), "platform_tests");
  EXPECT_TRUE(FileExists(name));
  EXPECT_FALSE(std::filesystem::is_symlink(name));
}

}  // namespace
}  // namespace PlatformTests
