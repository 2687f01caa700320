// Memory running out while a word list is read, loaded or saved: an error naming the file and
// what was being done, never a bare std::bad_alloc, and the store left as after any failed load.
#include <gtest/gtest.h>

#include "AllocationFaults.h"
#include "DicFilesFixture.h"
#include "zarnel/platform/FileError.h"

namespace DictionaryTests {
namespace {

using UDict::TDic;

constexpr std::size_t Large = 1 << 20;

class DicMemoryTest : public DicFilesTest {
 protected:
  // A plain-text list of about two megabytes: its reading takes one large block, its words'
  // offsets another.
  std::string MakeBigList() {
    std::string Text;
    for (unsigned i = 0; Text.size() < 2 * Large; ++i) {
      for (unsigned Rest = i; Rest > 0; Rest /= 26) Text += static_cast<char>('a' + Rest % 26);
      Text += "s\n";
    }
    return MakeList("big.txt", Text);
  }

  // What LoadDic raised, with large blocks refused after LargeAllowed of them.
  std::string LoadError(TDic& Dic, const std::string& FileName, int LargeAllowed) {
    const TAllocationFault Fault(Large, LargeAllowed);
    try {
      Dic.LoadDic(FileName);
    } catch (const Platform::EFileError& Error) {
      EXPECT_TRUE(Fault.Struck());
      return Error.what();
    }
    return "no error";
  }
};

TEST_F(DicMemoryTest, RunningOutWhileReadingOrLoadingNamesTheFile) {
  const std::string List = MakeBigList();
  TDic Dic(false);
  EXPECT_EQ(LoadError(Dic, List, 0), "Not enough memory to read file " + List);
  EXPECT_EQ(LoadError(Dic, List, 1), "Not enough memory to load dictionary file " + List);
  EXPECT_FALSE(Dic.Loaded);
  EXPECT_EQ(Dic.WordList.Count(), 0u);
  EXPECT_EQ(Ui.CursorHistory().back(), Platform::TCursor::crDefault);
  // With memory enough, the same list loads.
  LoadFresh(Dic, List);
}

TEST_F(DicMemoryTest, RunningOutWhileSavingNamesTheFileAndKeepsTheOldOne) {
  TDic Dic(false);
  LoadFresh(Dic, MakeBigList());
  const std::string Out = MakeList("out.dic", "\x80old\r\n");
  Ui.QueueAnswer(Platform::TModalResult::mrYes);
  Dic.Modified = true;
  {
    // The writer's buffer grows past this before each write.
    const TAllocationFault Fault(32 << 10, 0);
    try {
      Dic.SaveDic(Out);
      ADD_FAILURE() << "no error raised";
    } catch (const Platform::EFileError& Error) {
      EXPECT_EQ(std::string(Error.what()), "Not enough memory to save dictionary file " + Out);
    }
  }
  EXPECT_TRUE(Dic.Modified);
  EXPECT_EQ(ReadBytes(Out), "\x80old\r\n");
  EXPECT_EQ(Lists.Entries(), (std::vector<std::string>{"big.txt", "out.dic"}));
}

}  // namespace
}  // namespace DictionaryTests
