// A file that its mode makes read-only for the user is not replaced, as a shell's redirection
// would not write it: refused with "Permission denied" before anything is asked or written, with
// -f too. A file the user may write is replaced as before.
#include <sys/stat.h>

#include <filesystem>

#include "HeldToPermissions.h"
#include "ToolFixture.h"

namespace ToolTests {
namespace {

struct TReadOnlyCase {
  std::string Name;
  std::vector<std::string> Args;  // OUT stands for the target's name, IN for a word list
  mode_t Mode;
  int Status;
  std::string Err;  // OUT stands for the target's name; empty for no message
};

void PrintTo(const TReadOnlyCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class ReadOnlyTargetTest : public ToolTest, public testing::WithParamInterface<TReadOnlyCase> {};

TEST_P(ReadOnlyTargetTest, IsWrittenOnlyWhereTheModeLetsTheUser) {
  const TReadOnlyCase& Case = GetParam();
  if (Case.Args.front() == "generate" && !GenerateHasItsLists())
    GTEST_SKIP() << "Full.Dic is missing";
  const std::string Source = WriteFile("words.txt", "cat dog\n");
  const std::string Target = WriteFile("target.dic", "old\r\n");
  ASSERT_EQ(chmod(Target.c_str(), Case.Mode), 0);
  // Reached through a link too, which names it in the message.
  std::filesystem::create_symlink(Target, Folder / "link");
  for (const std::string& Name : {Target, Folder / "link"}) {
    SCOPED_TRACE(Name);
    const TToolRun Run =
        RunZarnelDicHeldToPermissions(Substituted(Case.Args, {{"OUT", Name}, {"IN", Source}}));
    EXPECT_EQ(Run.Status, Case.Status);
    std::string Err = Case.Err;
    if (const auto At = Err.find("OUT"); At != std::string::npos) Err.replace(At, 3, Name);
    EXPECT_EQ(Run.Err, Err);
    EXPECT_EQ(ReadBytes(Target) == "old\r\n", Case.Status != 0) << "kept the old contents";
    struct stat After {};
    ASSERT_EQ(stat(Target.c_str(), &After), 0);
    EXPECT_EQ(After.st_mode & 07777, Case.Mode);
  }
}

const std::string Refused = "zarnel-dic: Unable to write to OUT: Permission denied\n";

INSTANTIATE_TEST_SUITE_P(
    Targets, ReadOnlyTargetTest,
    testing::Values(
        TReadOnlyCase{"ConvertForced", {"convert", "-f", "IN", "OUT"}, 0444, 2, Refused},
        // Refused before the question, whose yes could not help.
        TReadOnlyCase{"ConvertAsked", {"convert", "IN", "OUT"}, 0444, 2, Refused},
        TReadOnlyCase{
            "ConvertForcedOwnerReadOnly", {"convert", "-f", "IN", "OUT"}, 0466, 2, Refused},
        // Refused before the question, as convert refuses it.
        TReadOnlyCase{"Generate",
                      {"generate", ZARNEL_FULL_DIC, "--seed", "1", "-o", "OUT"},
                      0444,
                      2,
                      Refused},
        TReadOnlyCase{"ConvertForcedWritable", {"convert", "-f", "IN", "OUT"}, 0644, 0, ""},
        TReadOnlyCase{"GenerateWritable",
                      {"generate", ZARNEL_FULL_DIC, "--seed", "1", "-f", "-o", "OUT"},
                      0600,
                      0,
                      ""}),
    [](const testing::TestParamInfo<TReadOnlyCase>& Case) { return Case.param.Name; });

}  // namespace
}  // namespace ToolTests
