/*
 * Checks how a dictionary finds its list files: the constructor takes names from Dic.ini or from
 * default files in the program folder, without loading any, and LoadLargeDic then loads the large
 * list, asking for a file when it has no name. Files and settings are put in place before the
 * dictionary is constructed, because the names are read at that point. Dialog replies are queued
 * on Ui before the load. The tests then compare the names held, the messages shown and the
 * settings on disk, including when Dic.ini cannot be read or written.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "DicFilesFixture.h"
#include "FileSizeLimit.h"
#include "zarnel/platform/FileError.h"
#include "zarnel/platform/IniFile.h"

namespace DictionaryTests {
namespace {

using UDict::TDic;

constexpr const char* SomeList =
    "\x80"
    "ant\r\n\x80"
    "bee\r\n";

std::string LargeDicSetting(const std::string& IniName) {
  return Platform::TIniFile(IniName).ReadString("Files", "Large Dictionary", "<none>");
}

using DicConstructionTest = DicFilesTest;

TEST_F(DicConstructionTest, WithoutSettingsOrListsEveryNameIsEmptyAndNothingIsCreated) {
  const TDic dic(false);
  EXPECT_EQ(dic.DicPath, ProgramFolder());
  EXPECT_EQ(dic.SmallDicName, "");
  EXPECT_EQ(dic.MediumDicName, "");
  EXPECT_EQ(dic.LargeDicName, "");
  EXPECT_EQ(dic.WordList.Count(), 0u);
  EXPECT_FALSE(dic.Loaded || dic.Modified);
  EXPECT_EQ(dic.DicFileName, "");
  EXPECT_FALSE(Platform::FileExists(InProgramFolder("Dic.ini")));
  EXPECT_TRUE(Ui.CursorHistory().empty());
  EXPECT_TRUE(Ui.Transcript().empty());
}

// The same construction as with an empty folder, but now each default name is taken because its
// file exists. Naming a list does not load it.
TEST_F(DicConstructionTest, WithoutSettingsTheDefaultListsOfTheProgramFolderAreNamed) {
  for (const char* name : {"Small.Dic", "General.Dic", "Full.Dic"})
    WriteBytes(InProgramFolder(name), SomeList);
  const TDic dic(false);
  EXPECT_EQ(dic.SmallDicName, InProgramFolder("Small.Dic"));
  EXPECT_EQ(dic.MediumDicName, InProgramFolder("General.Dic"));
  EXPECT_EQ(dic.LargeDicName, InProgramFolder("Full.Dic"));
  EXPECT_EQ(dic.WordList.Count(), 0u);
  EXPECT_FALSE(dic.Loaded);
}

TEST_F(DicConstructionTest, NamesFromTheSettingsAreKeptOnlyWhenTheirFilesExist) {
  const std::string small = MakeList("small words.dic", SomeList);
  const std::string large = MakeList("large.dic", SomeList);
  // The default medium list exists but the settings name another, missing one.
  WriteBytes(InProgramFolder("General.Dic"), SomeList);
  WriteBytes(InProgramFolder("Dic.ini"), "[Files]\r\nSmall Dictionary=" + small +
                                             "\r\nMedium Dictionary=" + Lists / "gone.dic" +
                                             "\r\nLarge Dictionary=" + large + "\r\n");
  const TDic dic(false);
  EXPECT_EQ(dic.SmallDicName, small);
  // A setting that names a missing file gives an empty name; it does not fall back to the default
  // list, though that one exists.
  EXPECT_EQ(dic.MediumDicName, "");
  EXPECT_EQ(dic.LargeDicName, large);
}

TEST_F(DicConstructionTest, AnUnreadableSettingsFileNamesNothingAndIsReportedByTheLargeLoad) {
  WriteBytes(InProgramFolder("Full.Dic"), SomeList);
  // A folder in place of Dic.ini cannot be read as a file. The constructor raises nothing and
  // leaves all three names empty, even the large one whose default file exists; the error comes
  // out only when LoadLargeDic is called.
  std::filesystem::create_directory(InProgramFolder("Dic.ini"));
  TDic dic(false);
  EXPECT_EQ(dic.SmallDicName, "");
  EXPECT_EQ(dic.MediumDicName, "");
  EXPECT_EQ(dic.LargeDicName, "");
  EXPECT_THROW(dic.LoadLargeDic(), Platform::EFileError);
  EXPECT_FALSE(dic.Loaded);
  std::filesystem::remove(InProgramFolder("Dic.ini"));
}

TEST_F(DicConstructionTest, TheSharedDictionariesAreTwoUnloadedStores) {
  // Asserted rather than expected, because the loop below dereferences both pointers.
  ASSERT_NE(UDict::MainDic, nullptr);
  ASSERT_NE(UDict::SecondDic, nullptr);
  EXPECT_NE(UDict::MainDic, UDict::SecondDic);
  for (const TDic* dic : {UDict::MainDic, UDict::SecondDic}) {
    EXPECT_FALSE(dic->AcceptAnyWord);
    EXPECT_FALSE(dic->Loaded);
    EXPECT_EQ(dic->DicPath, ProgramFolder());
  }
}

using LoadLargeDicTest = DicFilesTest;

// After the cancel the default name is taken over although its file is missing, which is why the
// message can name it. The load stops before the busy cursor is shown, and a cancelled dialog
// leaves no Dic.ini behind.
TEST_F(LoadLargeDicTest, MissingListIsAskedForInTheProgramFolderAndACancelReportsTheDefault) {
  TDic dic(false);
  Ui.QueueCancel();
  dic.LoadLargeDic();

  ASSERT_EQ(Ui.Dialogs().size(), 1u);
  EXPECT_EQ(Ui.Dialogs()[0].Title, "Select Large dictionary");
  EXPECT_EQ(Ui.Dialogs()[0].InitialDir, ProgramFolder());
  EXPECT_EQ(Ui.Messages(),
            std::vector<std::string>{"Dictionary file " + ProgramFolder() + "Full.Dic not found"});
  EXPECT_FALSE(dic.Loaded);
  EXPECT_EQ(dic.LargeDicName, InProgramFolder("Full.Dic"));
  EXPECT_FALSE(Platform::FileExists(InProgramFolder("Dic.ini")));
  EXPECT_TRUE(Ui.CursorHistory().empty());
}

TEST_F(LoadLargeDicTest, AChosenListIsLoadedAndRememberedForTheNextStart) {
  const std::string chosen = MakeList("my words.dic", SomeList);
  {
    TDic dic(false);
    Ui.QueueChosenFile(chosen);
    dic.LoadLargeDic();
    EXPECT_TRUE(dic.Loaded);
    EXPECT_EQ(dic.DicFileName, chosen);
    EXPECT_EQ(dic.LargeDicName, chosen);
    EXPECT_EQ(LargeDicSetting(InProgramFolder("Dic.ini")), chosen);
  }
  TDic nextStart(false);
  EXPECT_EQ(nextStart.LargeDicName, chosen);
  nextStart.LoadLargeDic();  // a dialog now would find no queued answer and fail the test
  EXPECT_TRUE(nextStart.Loaded);
  EXPECT_EQ(nextStart.DicFileName, chosen);
  // Still the one dialog of the first load.
  EXPECT_EQ(Ui.Dialogs().size(), 1u);
  EXPECT_TRUE(Ui.Messages().empty());
}

// The choice is written to the settings before the file is looked for, so a mistyped name is kept
// there as well.
TEST_F(LoadLargeDicTest, AChosenNameIsRememberedEvenWhenItsFileIsMissing) {
  const std::string typed = Lists / "typed.dic";
  TDic dic(false);
  Ui.QueueChosenFile(typed);
  dic.LoadLargeDic();
  EXPECT_EQ(LargeDicSetting(InProgramFolder("Dic.ini")), typed);
  EXPECT_EQ(Ui.Messages(), std::vector<std::string>{"Dictionary file " + typed + " not found"});
  EXPECT_FALSE(dic.Loaded);
}

// The default list is not a choice of the user's, so loading it writes no settings.
TEST_F(LoadLargeDicTest, TheDefaultListOfTheProgramFolderLoadsWithoutAsking) {
  WriteBytes(InProgramFolder("Full.Dic"), SomeList);
  TDic dic(false);
  dic.LoadLargeDic();
  EXPECT_TRUE(dic.Loaded);
  EXPECT_EQ(dic.DicFileName, InProgramFolder("Full.Dic"));
  EXPECT_EQ(UDict::DicForm, nullptr);
  EXPECT_FALSE(Platform::FileExists(InProgramFolder("Dic.ini")));
}

// An entry that is present but empty differs from a missing one: the default name is not used, and
// a cancelled first dialog is followed by a second. The file chosen there is loaded for this run
// only, as neither LargeDicName nor Dic.ini takes it.
TEST_F(LoadLargeDicTest, AnEmptySettingAsksTwiceAndKeepsTheSecondChoiceOutOfTheSettings) {
  const std::string settings = "[Files]\r\nLarge Dictionary=\r\n";
  WriteBytes(InProgramFolder("Dic.ini"), settings);
  const std::string chosen = MakeList("second.dic", SomeList);
  TDic dic(false);
  Ui.QueueCancel();
  Ui.QueueChosenFile(chosen);
  dic.LoadLargeDic();

  ASSERT_EQ(Ui.Dialogs().size(), 2u);
  EXPECT_EQ(Ui.Dialogs()[1].Title, "Select Large dictionary");
  EXPECT_TRUE(dic.Loaded);
  EXPECT_EQ(dic.DicFileName, chosen);
  EXPECT_EQ(dic.LargeDicName, "");
  EXPECT_EQ(ReadBytes(InProgramFolder("Dic.ini")), settings);
  EXPECT_TRUE(Ui.Messages().empty());
}

TEST_F(LoadLargeDicTest, ASettingsFileThatCannotBeWrittenIsReportedOnceTheChosenListIsLoaded) {
  // Made before the limit is set, since its 12 bytes would not fit into 8 either.
  const std::string chosen = MakeList("chosen.dic", SomeList);
  TDic dic(false);
  Ui.QueueChosenFile(chosen);
  // The limit is local to the try block, so it is gone before the handler and the checks after it
  // run.
  try {
    const PlatformTests::TFileSizeLimit fullDisk(8);
    dic.LoadLargeDic();
    ADD_FAILURE() << "no error raised";
  } catch (const Platform::EFileError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Unable to write to " + InProgramFolder("Dic.ini") + ": File too large");
  }
  // The failed write does not cost the user the list: the load is complete and the name is set by
  // the time the error reaches the caller. Only the memory of the choice is lost.
  EXPECT_TRUE(dic.Loaded);
  EXPECT_EQ(dic.DicFileName, chosen);
  EXPECT_EQ(dic.LargeDicName, chosen);
  EXPECT_TRUE(Ui.Messages().empty());
  EXPECT_EQ(Ui.CursorHistory().size(), 2u);  // the load's busy cursor, and back
  EXPECT_FALSE(Platform::FileExists(InProgramFolder("Dic.ini")));
}

// A user's copy of the game whose Dic.ini is that user's link to a file of root's: root picking a
// list there rewrites nothing of root's, and learns why the choice is not remembered.
TEST_F(LoadLargeDicTest, AnotherUsersLinkInPlaceOfTheSettingsIsNotWrittenThrough) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user";
  const std::string rootsFile = MakeList("roots-file", "; root's own\r\n");
  const std::string settings = InProgramFolder("Dic.ini");
  std::filesystem::create_symlink(rootsFile, settings);
  // lchown changes the owner of the link itself, where chown would follow it and give away the
  // file it points to.
  ASSERT_EQ(lchown(settings.c_str(), 65534, 65534), 0);
  const std::string chosen = MakeList("chosen.dic", SomeList);
  TDic dic(false);
  Ui.QueueChosenFile(chosen);
  // Stays empty when nothing is raised, so the comparison below fails in that case too.
  std::string error;
  try {
    dic.LoadLargeDic();
  } catch (const Platform::EFileError& raised) {
    error = raised.what();
  }
  EXPECT_EQ(error, "Unable to write to " + settings + ": the symbolic link " + settings +
                       " is owned by nobody, not by root, and is not followed");
  // Both ends are checked: the link's target keeps its bytes, and the link has not been replaced
  // by a regular file.
  EXPECT_EQ(ReadBytes(rootsFile), "; root's own\r\n");
  EXPECT_TRUE(std::filesystem::is_symlink(settings));
  EXPECT_TRUE(dic.Loaded);
  EXPECT_EQ(dic.DicFileName, chosen);
}

}  // namespace
}  // namespace DictionaryTests
