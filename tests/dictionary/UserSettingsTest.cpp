// Where the large word list's name is read and remembered, for a user who may write the program's
// folder (a game in its build folder or a user's own copy) and for one who may not (a game
// installed for every user): the list picked is loaded in every case, and the message says why a
// choice that cannot be written will not be remembered.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <ostream>

#include "DicFilesFixture.h"
#include "EnvironmentVariable.h"
#include "Settings.h"
#include "ThreadHeldToPermissions.h"
#include "zarnel/platform/FileError.h"
#include "zarnel/platform/IniFile.h"

namespace DictionaryTests {
namespace {

using PlatformTests::THeldToPermissions;
using TVariable = PlatformTests::TEnvironmentVariable;
using PlatformTests::TReadOnlyFolder;
using UDict::TDic;

constexpr const char* SomeList =
    "\x80"
    "ant\r\n\x80"
    "bee\r\n";

std::optional<std::string> LargeDicSetting(const std::string& IniName) {
  if (!Platform::FileExists(IniName)) return std::nullopt;
  return Platform::TIniFile(IniName).ReadString("Files", "Large Dictionary", "<none>");
}

enum class TWhere { ProgramFolder, UserFolder, Nowhere };

struct TSettingsCase {
  const char* Name;
  bool ProgramFolderWritable;
  bool XdgConfigHomeSet;  // else HOME is, and the user's folder is $HOME/.config
  bool UserFilePresent;   // the user's Dic.ini names a list of its own
  bool UserFolderWritable;
  // What the start does.
  bool Asks;          // the dialog, where the list the user's file names is not taken
  TWhere Remembered;  // where the choice is written
};

std::ostream& operator<<(std::ostream& Out, const TSettingsCase& Case) {
  return Out << Case.Name;
}

const TSettingsCase SettingsCases[] = {
    // The program folder, as always: a user's file is not even read.
    {"WritableFolder", true, true, false, true, true, TWhere::ProgramFolder},
    {"WritableFolderBesideAUserFile", true, true, true, true, true, TWhere::ProgramFolder},
    {"WritableFolderWithHome", true, false, true, true, true, TWhere::ProgramFolder},
    // A folder the user cannot write: the user's own file, made on the first choice.
    {"UnwritableFolder", false, true, false, true, true, TWhere::UserFolder},
    {"UnwritableFolderWithHome", false, false, false, true, true, TWhere::UserFolder},
    {"UnwritableFolderAndAUserFile", false, true, true, true, false, TWhere::Nowhere},
    {"UnwritableFolderAndAUserFileInHome", false, false, true, true, false, TWhere::Nowhere},
    // Nothing the user may write: the list is played with all the same.
    {"NothingWritable", false, true, false, false, true, TWhere::Nowhere},
    {"NothingWritableWithHome", false, false, false, false, true, TWhere::Nowhere},
};

class UserSettingsTest : public DicFilesTest, public testing::WithParamInterface<TSettingsCase> {
 protected:
  // The user's settings folder of the case, and the Dic.ini in it.
  std::string ConfigHome() const {
    return Lists / (GetParam().XdgConfigHomeSet ? "xdg" : "home/.config");
  }
  std::string UserFile() const { return ConfigHome() + "/zarnel/Dic.ini"; }
};

TEST_P(UserSettingsTest, ThePickedListIsLoadedAndRememberedWhereTheUserMayWrite) {
  const TSettingsCase& Case = GetParam();
  const TVariable xdg("XDG_CONFIG_HOME", Case.XdgConfigHomeSet
                                             ? std::optional<std::string>(ConfigHome())
                                             : std::nullopt);
  const TVariable home("HOME", Lists / "home");
  std::filesystem::create_directories(ConfigHome());
  const std::string own = MakeList("own.dic", SomeList);
  if (Case.UserFilePresent) {
    std::filesystem::create_directories(ConfigHome() + "/zarnel");
    WriteBytes(UserFile(), "[Files]\r\nLarge Dictionary=" + own + "\r\n");
  }
  const std::string picked = MakeList("picked.dic", SomeList);
  if (Case.Asks) Ui.QueueChosenFile(picked);

  std::string error;
  {
    const THeldToPermissions heldToPermissions;
    std::optional<TReadOnlyFolder> programFolder, userFolder;
    if (!Case.ProgramFolderWritable) {
      programFolder.emplace(ProgramFolder());
      ASSERT_TRUE(programFolder->InForce());
    }
    if (!Case.UserFolderWritable) {
      userFolder.emplace(ConfigHome());
      ASSERT_TRUE(userFolder->InForce());
    }
    TDic dic(false);
    try {
      dic.LoadLargeDic();
    } catch (const Platform::EFileError& raised) {
      error = raised.what();
    }
    EXPECT_TRUE(dic.Loaded);
    EXPECT_EQ(dic.DicFileName, Case.Asks ? picked : own);

    const TDic nextStart(false);
    EXPECT_EQ(nextStart.LargeDicName, !Case.Asks                           ? own
                                      : Case.Remembered == TWhere::Nowhere ? ""
                                                                           : picked);
  }

  EXPECT_EQ(Ui.Dialogs().size(), Case.Asks ? 1u : 0u);
  EXPECT_TRUE(Ui.Messages().empty());
  const bool unwritable = Case.Asks && Case.Remembered == TWhere::Nowhere;
  EXPECT_EQ(error, unwritable ? "Unable to write to " + UserFile() + ": Permission denied" : "");
  EXPECT_EQ(LargeDicSetting(InProgramFolder("Dic.ini")),
            Case.Remembered == TWhere::ProgramFolder ? std::optional(picked) : std::nullopt);
  const std::optional<std::string> userSetting = Case.Remembered == TWhere::UserFolder
                                                     ? std::optional(picked)
                                                 : Case.UserFilePresent ? std::optional(own)
                                                                        : std::nullopt;
  EXPECT_EQ(LargeDicSetting(UserFile()), userSetting);
  if (Case.Remembered == TWhere::UserFolder) {
    struct stat folder {};
    ASSERT_EQ(stat((ConfigHome() + "/zarnel").c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);  // the user's settings are the user's alone
  }
}

using UserSettingsFileTest = DicFilesTest;

TEST_F(UserSettingsFileTest, ANewUserFileKeepsEveryOtherLineOfTheInstalledOne) {
  const std::string small = MakeList("small.dic", SomeList);
  const std::string installed = "; as installed\r\n[Files]\r\nSmall Dictionary=" + small +
                                "\r\nLarge Dictionary=" + Lists / "gone.dic" +
                                "\r\n[Other]\r\nKey=1\r\n";
  WriteBytes(InProgramFolder("Dic.ini"), installed);
  const TVariable xdg("XDG_CONFIG_HOME", Lists / "xdg");
  const std::string picked = MakeList("picked.dic", SomeList);
  Ui.QueueChosenFile(picked);
  {
    const THeldToPermissions heldToPermissions;
    const TReadOnlyFolder programFolder(ProgramFolder());
    ASSERT_TRUE(programFolder.InForce());
    TDic dic(false);
    EXPECT_EQ(dic.SmallDicName, small);  // read from the installed file while there is no other
    dic.LoadLargeDic();
    EXPECT_TRUE(dic.Loaded);
  }
  EXPECT_EQ(ReadBytes(InProgramFolder("Dic.ini")), installed);
  EXPECT_EQ(ReadBytes(Lists / "xdg/zarnel/Dic.ini"),
            "; as installed\r\n[Files]\r\nSmall Dictionary=" + small +
                "\r\nLarge Dictionary=" + picked + "\r\n[Other]\r\nKey=1\r\n");
}

TEST_F(UserSettingsFileTest, AUserFileThatIsAFolderIsReportedWithTheReason) {
  const std::string program = Lists / "program/";
  std::filesystem::create_directories(program);
  WriteBytes(program + "Dic.ini", "[Files]\r\n");
  const TVariable xdg("XDG_CONFIG_HOME", Lists / "xdg");
  const std::string userFile = Lists / "xdg/zarnel/Dic.ini";
  std::filesystem::create_directories(userFile);

  const UDict::TSettingsFiles files = UDict::FindSettingsFiles(program, program);
  try {
    UDict::WriteSetting(files, UDict::LargeDicKey, "/picked.dic");
    ADD_FAILURE() << "no error raised";
  } catch (const Platform::EFileError& error) {
    EXPECT_EQ(std::string(error.what()), "Unable to write to " + userFile + ": Is a directory");
  }
  EXPECT_TRUE(std::filesystem::is_empty(userFile));
  EXPECT_EQ(ReadBytes(program + "Dic.ini"), "[Files]\r\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, UserSettingsTest, testing::ValuesIn(SettingsCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The game run from the folder it is installed into keeps every user's choice out of that folder,
// whoever may write it: root's choice would apply to every user without one and stay after the
// package is purged.
struct TInstalledCase {
  const char* Name;
  const char* InstalledFolder;  // as the build names it, in the test's folder
  bool Installed;
};

std::ostream& operator<<(std::ostream& Out, const TInstalledCase& Case) {
  return Out << Case.Name;
}

class InstalledFolderTest : public DicFilesTest,
                            public testing::WithParamInterface<TInstalledCase> {};

TEST_P(InstalledFolderTest, KeepsTheChoiceInTheUsersOwnFileAlone) {
  const TInstalledCase& Case = GetParam();
  const std::string program = Lists / "lib/zarnel/";
  std::filesystem::create_directories(program);
  std::filesystem::create_directory_symlink("lib", Lists / "other-lib");
  std::filesystem::create_directory(Lists / "elsewhere");
  const std::string installed = "[Files]\r\nSmall Dictionary=/small.dic\r\n";
  WriteBytes(program + "Dic.ini", installed);
  const TVariable xdg("XDG_CONFIG_HOME", Lists / "xdg");
  const std::string userFile = Lists / "xdg/zarnel/Dic.ini";

  const UDict::TSettingsFiles files =
      UDict::FindSettingsFiles(program, Lists / Case.InstalledFolder);
  EXPECT_EQ(files.ReadFrom, program + "Dic.ini");
  EXPECT_EQ(files.WriteTo, Case.Installed ? userFile : program + "Dic.ini");
  UDict::WriteSetting(files, UDict::LargeDicKey, "/picked.dic");

  const std::string chosen = installed + "Large Dictionary=/picked.dic\r\n";
  EXPECT_EQ(ReadBytes(program + "Dic.ini"), Case.Installed ? installed : chosen);
  EXPECT_EQ(Platform::FileExists(userFile), Case.Installed);
  if (Case.Installed) {
    EXPECT_EQ(ReadBytes(userFile), chosen);
  }
}

const TInstalledCase InstalledCases[] = {
    {"TheInstalledFolder", "lib/zarnel/", true},
    {"TheInstalledFolderByAnotherWay", "other-lib/zarnel/", true},
    {"AnotherFolder", "elsewhere/", false},
};

INSTANTIATE_TEST_SUITE_P(Cases, InstalledFolderTest, testing::ValuesIn(InstalledCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace DictionaryTests
