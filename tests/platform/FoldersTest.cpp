// The user's settings folder from the environment, and the folder routines the settings use.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

#include "EnvironmentVariable.h"
#include "TempFolder.h"
#include "zarnel/platform/Folders.h"

namespace PlatformTests {
namespace {

// Takes the home folder from the account database and not from HOME, so it still gives the
// expected value when a case has unset that variable. It is empty when the account has no entry.
std::string AccountHome() {
  const passwd* account = getpwuid(geteuid());
  return account ? account->pw_dir : "";
}

// For both variables nullopt means unset, while an empty string means set to nothing.
struct TConfigCase {
  const char* Name;
  std::optional<std::string> XdgConfigHome;
  std::optional<std::string> Home;
  std::string Expected;  // "ACCOUNT" stands for the account's home folder
};

class UserConfigFolderTest : public testing::TestWithParam<TConfigCase> {};

TEST_P(UserConfigFolderTest, FollowsTheDesktopsRule) {
  const TConfigCase& Case = GetParam();
  // Both guards must be in place before UserConfigFolder reads the environment, and they restore
  // it on leaving, also when the test is skipped.
  const TEnvironmentVariable xdg("XDG_CONFIG_HOME", Case.XdgConfigHome);
  const TEnvironmentVariable home("HOME", Case.Home);
  std::string expected = Case.Expected;
  if (expected.starts_with("ACCOUNT")) {
    if (AccountHome().empty()) GTEST_SKIP() << "the account has no home folder";
    // 7 is the length of "ACCOUNT": with the home folder /root, "ACCOUNT/.config/" becomes
    // "/root/.config/".
    expected = AccountHome() + expected.substr(7);
  }
  EXPECT_EQ(Platform::UserConfigFolder(), expected);
}

// An empty or relative XDG_CONFIG_HOME is passed over in favour of HOME, and an unset or relative
// HOME in favour of the account's folder. The result ends in one separator whether or not the
// variable had it.
INSTANTIATE_TEST_SUITE_P(
    Environments, UserConfigFolderTest,
    testing::Values(TConfigCase{"XdgSet", "/x/config", "/home/u", "/x/config/"},
                    TConfigCase{"XdgWithItsSeparator", "/x/config/", "/home/u", "/x/config/"},
                    TConfigCase{"XdgUnset", std::nullopt, "/home/u", "/home/u/.config/"},
                    TConfigCase{"XdgEmpty", "", "/home/u/", "/home/u/.config/"},
                    TConfigCase{"XdgRelative", "config", "/home/u", "/home/u/.config/"},
                    TConfigCase{"HomeUnset", std::nullopt, std::nullopt, "ACCOUNT/.config/"},
                    TConfigCase{"HomeRelative", std::nullopt, "home", "ACCOUNT/.config/"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(MakeFolders, MakesEveryMissingFolderForItsOwnerAlone) {
  const TTempFolder folder;
  const std::string made = folder / "a/b/c/";
  ASSERT_EQ(Platform::MakeFolders(made), 0);
  // Each level is checked, since the right mode on the last folder alone would leave its parents
  // open to others.
  for (const std::string& each : {folder / "a", folder / "a/b", folder / "a/b/c"}) {
    struct stat info {};
    ASSERT_EQ(stat(each.c_str(), &info), 0) << each;
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The mask picks the bits of group and others: a folder of mode 0755 would leave 0055 and
    // fail.
    EXPECT_EQ(info.st_mode & 0077, 0u) << each;
  }
  EXPECT_EQ(Platform::MakeFolders(made), 0);  // already there
  EXPECT_EQ(Platform::FolderWriteError(made), 0);
}

TEST(MakeFolders, AFileInTheWayIsTheError) {
  const TTempFolder folder;
  WriteBytes(folder / "file", "x");
  EXPECT_EQ(Platform::MakeFolders(folder / "file/below"), ENOTDIR);
  // The file is the last part itself here, and the error is still ENOTDIR, not EEXIST.
  EXPECT_EQ(Platform::MakeFolders(folder / "file"), ENOTDIR);
  EXPECT_EQ(Platform::FolderWriteError(folder / "missing"), ENOENT);
}

}  // namespace
}  // namespace PlatformTests
