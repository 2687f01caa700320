// Whose symbolic links a save follows. Another user's link must not aim a save at a file that
// only the saving user may change: in a folder anyone may write (/tmp) such a link is followed
// only when it is the folder owner's, and a settings file follows none. Only root can give a link
// to another user, so the cases need root.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <thread>

#include "TempFolder.h"
#include "zarnel/platform/FileError.h"
#include "zarnel/platform/IniFile.h"
#include "zarnel/platform/ReplacingFile.h"

namespace PlatformTests {
namespace {

namespace fs = std::filesystem;
using Platform::TLinkRule;

constexpr uid_t OtherUser = 65534;  // nobody

struct TLinkCase {
  const char* Name;
  TLinkRule Rule;
  bool SharedFolder;       // the link lies in a sticky folder anyone may write
  bool FolderOfOtherUser;  // that folder is the other user's
  bool LinkOfOtherUser;    // else the writer's own
  bool ThroughOwnLink;     // the save names a link of the writer's own that leads to it
  bool Followed;
};

void PrintTo(const TLinkCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class LinkOwnersTest : public testing::TestWithParam<TLinkCase> {};

TEST_P(LinkOwnersTest, AreFollowedOnlyWhereTheRuleTrustsThem) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user";
  const TLinkCase& Case = GetParam();
  TTempFolder folder;
  const std::string linkFolder = folder / "links";
  fs::create_directory(linkFolder);
  if (Case.SharedFolder) {
    ASSERT_EQ(chmod(linkFolder.c_str(), 01777), 0);
  }
  if (Case.FolderOfOtherUser) {
    ASSERT_EQ(chown(linkFolder.c_str(), OtherUser, OtherUser), 0);
  }
  const std::string target = folder / "target";
  WriteBytes(target, "old");
  const std::string link = linkFolder + "/link";
  fs::create_symlink(target, link);
  if (Case.LinkOfOtherUser) {
    ASSERT_EQ(lchown(link.c_str(), OtherUser, OtherUser), 0);
  }
  const std::string named = Case.ThroughOwnLink ? folder / "own" : link;
  if (Case.ThroughOwnLink) fs::create_symlink(link, named);

  std::string error;
  try {
    Platform::TReplacingFile file(named, Case.Rule);
    file.Write("new");
    file.Commit();
  } catch (const Platform::EFileError& raised) {
    error = raised.what();
  }

  EXPECT_EQ(ReadBytes(target), Case.Followed ? "new" : "old");
  const std::string refused = "Unable to write to " + named + ": the symbolic link " + link +
                              " is owned by nobody, not by root";
  const std::string why = Case.Rule == TLinkRule::OwnOnly
                              ? refused + ", and is not followed"
                              : refused +
                                    " nor by the owner of its folder, which anyone may write, and "
                                    "is not followed";
  EXPECT_EQ(error, Case.Followed ? "" : why);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(TTempFolder::EntriesOf(linkFolder), std::vector<std::string>{"link"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkOwnersTest,
    testing::Values(
        // Any save: the system's rule for shared folders, kept though the links are followed
        // by hand.
        TLinkCase{"OthersLinkInAPlainFolder", TLinkRule::SharedFolders, false, false, true, false,
                  true},
        TLinkCase{"OthersLinkInASharedFolder", TLinkRule::SharedFolders, true, false, true, false,
                  false},
        TLinkCase{"OthersLinkInASharedFolderReachedThroughOwnLink", TLinkRule::SharedFolders, true,
                  false, true, true, false},
        TLinkCase{"OthersLinkInTheirOwnSharedFolder", TLinkRule::SharedFolders, true, true, true,
                  false, true},
        TLinkCase{"OwnLinkInASharedFolder", TLinkRule::SharedFolders, true, false, false, false,
                  true},
        // A settings file: the writer's own links alone.
        TLinkCase{"SettingsThroughOthersLink", TLinkRule::OwnOnly, false, false, true, false,
                  false},
        TLinkCase{"SettingsThroughOwnLinkThenOthers", TLinkRule::OwnOnly, false, false, true, true,
                  false},
        TLinkCase{"SettingsThroughOthersLinkInTheirFolder", TLinkRule::OwnOnly, true, true, true,
                  false, false},
        TLinkCase{"SettingsThroughOwnLink", TLinkRule::OwnOnly, true, false, false, true, true}),
    [](const testing::TestParamInfo<TLinkCase>& Info) { return std::string(Info.param.Name); });

// The settings file's writer follows the settings rule: root picking a list rewrites no file
// through a link another user put in the settings file's place.
TEST(IniFileLinks, AnotherUsersLinkIsNotWrittenThrough) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user";
  TTempFolder folder;
  const std::string rootsFile = folder / "roots-file";
  WriteBytes(rootsFile, "[Files]\r\n");
  const std::string settings = folder / "Dic.ini";
  fs::create_symlink(rootsFile, settings);
  ASSERT_EQ(lchown(settings.c_str(), OtherUser, OtherUser), 0);
  EXPECT_THROW(Platform::TIniFile(settings).WriteString("Files", "Large Dictionary", "/x"),
               Platform::EFileError);
  EXPECT_EQ(ReadBytes(rootsFile), "[Files]\r\n");
}

// The rule is the writer's, whoever that is: a user's settings are not written through root's
// link either. The write runs on a thread of its own whose effective user alone is changed.
TEST(IniFileLinks, AnotherWritersSettingsAreNotWrittenThroughRootsLink) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can write as another user";
  TTempFolder folder;
  ASSERT_EQ(chmod(folder.Path().c_str(), 0777), 0);
  const std::string target = folder / "target";
  WriteBytes(target, "[Files]\r\n");
  ASSERT_EQ(chmod(target.c_str(), 0666), 0);
  const std::string settings = folder / "Dic.ini";
  fs::create_symlink(target, settings);
  std::string error;
  bool changedUser = false;
  std::thread writer([&] {
    // The system call itself, not the C library's, which would change every thread's user.
    changedUser = syscall(SYS_setresuid, -1, OtherUser, -1) == 0;
    if (!changedUser) return;
    try {
      Platform::TIniFile(settings).WriteString("Files", "Large Dictionary", "/x");
    } catch (const Platform::EFileError& raised) {
      error = raised.what();
    }
    if (syscall(SYS_setresuid, -1, 0, -1) != 0) std::abort();  // the thread ends as root
  });
  writer.join();
  ASSERT_TRUE(changedUser);
  EXPECT_EQ(error, "Unable to write to " + settings + ": the symbolic link " + settings +
                       " is owned by root, not by nobody, and is not followed");
  EXPECT_EQ(ReadBytes(target), "[Files]\r\n");
}

}  // namespace
}  // namespace PlatformTests
