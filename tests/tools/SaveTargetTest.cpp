// Where convert writes: a special file is written into and stays what it is, a symbolic link is
// followed and stays a link, a replaced file keeps its permissions, owner and group, "-" is
// standard output, and a target that cannot be written is reported with the reason.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "FifoWriter.h"
#include "HeldToPermissions.h"
#include "ToolFixture.h"

namespace ToolTests {
namespace {

namespace fs = std::filesystem;

class SaveTargetTest : public ToolTest {
 protected:
  void SetUp() override { Source = WriteFile("words.txt", "cat dog"); }

  std::string Source;
  const std::string Encoded =
      "\x80"
      "cat\r\n\x80"
      "dog\r\n";
};

TEST_F(SaveTargetTest, AFifoIsWrittenIntoAndStaysAFifo) {
  const std::string Fifo = Folder / "out.dic";
  ASSERT_TRUE(PlatformTests::MakeFifo(Fifo));
  // The reader is there before the tool opens the FIFO, and the list fits in the pipe.
  const int Reader = open(Fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(Reader, 0);
  const TToolRun Run = RunZarnelDic({"convert", Source, Fifo, "--force"});
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  std::string Read(100, '\0');
  const auto Count = read(Reader, Read.data(), Read.size());
  close(Reader);
  EXPECT_EQ(Read.substr(0, Count > 0 ? static_cast<std::size_t>(Count) : 0), Encoded);
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(Fifo)));
  EXPECT_EQ(Folder.Entries(), (std::vector<std::string>{"out.dic", "words.txt"}));
}

TEST_F(SaveTargetTest, ALinkToADeviceIsWrittenThroughAndStaysALink) {
  const std::string Null = Folder / "mynull";
  fs::create_symlink("/dev/null", Null);
  const TToolRun Run = RunZarnelDic({"convert", Source, Null, "--force"});
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  EXPECT_TRUE(fs::is_symlink(Null));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_EQ(Folder.Entries(), (std::vector<std::string>{"mynull", "words.txt"}));
}

TEST_F(SaveTargetTest, StandardOutputIsWrittenInto) {
  for (const char* Out : {"-", "/dev/stdout"}) {
    SCOPED_TRACE(Out);
    const TToolRun Run = RunZarnelDic({"convert", Source, Out, "--force"});
    EXPECT_EQ(Run.Status, 0) << Run.Err;
    EXPECT_EQ(Run.Out, Encoded);
    EXPECT_TRUE(fs::is_symlink("/dev/stdout"));
  }
}

TEST_F(SaveTargetTest, AChainOfLinksIsFollowedAndTheFileAtItsEndReplaced) {
  fs::create_directory(Folder / "lists");
  const std::string Real = WriteFile("lists/real.dic", "\x80old\r\n");
  fs::create_symlink("lists/real.dic", Folder / "second");
  fs::create_symlink(Folder / "second", Folder / "first");
  fs::create_symlink("lists/new.dic", Folder / "dangling");
  for (const char* Link : {"first", "dangling"}) {
    const TToolRun Run = RunZarnelDic({"convert", Source, Folder / Link, "--force"});
    EXPECT_EQ(Run.Status, 0) << Run.Err;
  }
  EXPECT_EQ(ReadBytes(Real), Encoded);
  EXPECT_EQ(ReadBytes(Folder / "lists/new.dic"), Encoded);
  for (const char* Link : {"first", "second", "dangling"})
    EXPECT_TRUE(fs::is_symlink(Folder / Link));
  EXPECT_EQ(PlatformTests::TTempFolder::EntriesOf(Folder / "lists"),
            (std::vector<std::string>{"new.dic", "real.dic"}));
}

// A target that cannot be written: the message names it and says why, and every link on the way
// stays a link.
struct TUnwritableCase {
  const char* Name;
  const char* Target;  // in the test's folder, which holds the links and folders below
  const char* Reason;
};

void PrintTo(const TUnwritableCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class UnwritableTargetTest : public SaveTargetTest,
                             public testing::WithParamInterface<TUnwritableCase> {};

TEST_P(UnwritableTargetTest, IsAnErrorNamingItAndItsReason) {
  const TUnwritableCase& Case = GetParam();
  fs::create_directory(Folder / "folder");
  fs::create_directory(Folder / "read-only");
  ASSERT_EQ(chmod((Folder / "read-only").c_str(), 0555), 0);
  fs::create_symlink(Folder / "loop2", Folder / "loop1");
  fs::create_symlink(Folder / "loop1", Folder / "loop2");
  fs::create_symlink(Folder / "missing/out.dic", Folder / "nowhere");
  fs::create_symlink("folder", Folder / "to-folder");
  const std::vector<std::string> Before = Folder.Entries();

  const std::string Name = Folder / Case.Target;
  const TToolRun Run = RunZarnelDicHeldToPermissions({"convert", Source, Name, "--force"});
  EXPECT_EQ(Run.Status, 2);
  EXPECT_EQ(Run.Err, "zarnel-dic: Unable to write to " + Name + ": " + Case.Reason + "\n");
  EXPECT_EQ(Folder.Entries(), Before);
  for (const char* Link : {"loop1", "loop2", "nowhere", "to-folder"})
    EXPECT_TRUE(fs::is_symlink(Folder / Link)) << Link;
  EXPECT_TRUE(PlatformTests::TTempFolder::EntriesOf(Folder / "folder").empty());
  EXPECT_TRUE(PlatformTests::TTempFolder::EntriesOf(Folder / "read-only").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Targets, UnwritableTargetTest,
    testing::Values(
        TUnwritableCase{"InAReadOnlyFolder", "read-only/out.dic", "Permission denied"},
        TUnwritableCase{"ALinkThatLoops", "loop1", "Too many levels of symbolic links"},
        TUnwritableCase{"ALinkIntoAMissingFolder", "nowhere", "No such file or directory"},
        TUnwritableCase{"InAMissingFolder", "missing/out.dic", "No such file or directory"},
        TUnwritableCase{"AFolder", "folder", "Is a directory"},
        TUnwritableCase{"AReadOnlyFolder", "read-only", "Is a directory"},
        TUnwritableCase{"ALinkToAFolder", "to-folder", "Is a directory"}),
    [](const testing::TestParamInfo<TUnwritableCase>& Case) { return Case.param.Name; });

TEST_F(SaveTargetTest, AReplacedFileKeepsItsPermissionsOwnerAndGroup) {
  const std::string Out = WriteFile("out.dic", "\x80old\r\n");
  chmod(Out.c_str(), 0604);
  // Only root may give a file to another user; anyone else keeps their own.
  struct stat Before {};
  ASSERT_EQ(stat(Out.c_str(), &Before), 0);
  const uid_t Owner = geteuid() == 0 ? 65534 : Before.st_uid;
  const gid_t Group = geteuid() == 0 ? 65534 : Before.st_gid;
  ASSERT_EQ(chown(Out.c_str(), Owner, Group), 0);
  const TToolRun Run = RunZarnelDic({"convert", Source, Out, "--force"});
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  EXPECT_EQ(ReadBytes(Out), Encoded);
  struct stat After {};
  ASSERT_EQ(stat(Out.c_str(), &After), 0);
  EXPECT_NE(After.st_ino, Before.st_ino);  // replaced, not written over
  EXPECT_EQ(After.st_mode & 07777, 0604u);
  EXPECT_EQ(After.st_uid, Owner);
  EXPECT_EQ(After.st_gid, Group);
}

}  // namespace
}  // namespace ToolTests
