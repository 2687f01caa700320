// lookup: one line per word, attributes after "found", status 1 when any word is missing.
#include "ToolFixture.h"

namespace ToolTests {
namespace {

TEST_F(ToolTest, LookupAnswersEveryWordInEitherCase) {
  const std::string Dic = WriteFile("words.txt", "Cat, DOG; cat\n");
  const TToolRun Run = RunZarnelDic({"lookup", Dic, "cat", "DOG", "Cat", "cats", "ca", "x-ray"});
  EXPECT_EQ(Run.Status, 1);
  EXPECT_EQ(Run.Out,
            "cat\tfound\nDOG\tfound\nCat\tfound\ncats\tmissing\nca\tmissing\nx-ray\tmissing\n");
  EXPECT_EQ(Run.Err, "");
}

TEST_F(ToolTest, LookupOfFoundWordsOnlySucceeds) {
  const std::string Dic = WriteFile("words.txt", "care cart\n");
  const TToolRun Run = RunZarnelDic({"lookup", Dic, "cart", "care"});
  EXPECT_EQ(Run.Status, 0);
  EXPECT_EQ(Run.Out, "cart\tfound\ncare\tfound\n");
}

TEST_F(ToolTest, LookupShowsTheAttributesThatAreSet) {
  // Flag bytes: 0xC0 AttrA, 0xA0 AttrB, 0x90 AttrC, 0xF0 all three, 0x80 none.
  const std::string Dic = WriteFile("attributes.dic",
                                    "\xC0"
                                    "ant\r\n\xA0"
                                    "bee\r\n\x90"
                                    "cow\r\n\xF0"
                                    "dog\r\n\x80"
                                    "eel\r\n");
  const TToolRun Run = RunZarnelDic({"lookup", Dic, "ant", "bee", "cow", "dog", "eel"});
  EXPECT_EQ(Run.Status, 0);
  EXPECT_EQ(Run.Out, "ant\tfound A\nbee\tfound B\ncow\tfound C\ndog\tfound A B C\neel\tfound\n");
}

struct TListBytesCase {
  const char* Name;
  std::string Bytes;
};

// A list's file is searched where it lies, and loaded where the search meets a broken entry; one
// from a pipe is always loaded. The answers, the status and the messages are the same.
TEST_F(ToolTest, LookupInAFileAnswersAsTheListLoadedFromAPipe) {
  const std::string Long = "counterrevolutionary";
  const TListBytesCase Cases[] = {
      {"CrLf",
       "\x80"
       "cat\r\n\x82"
       "t\r\n\x80"
       "dog\r\n"},
      {"LoneCr",
       "\x80"
       "cat\r\x82"
       "t\r\x80"
       "dog\r"},
      {"LfWithoutLastEnd",
       "\x80"
       "cat\n\x82"
       "t\n\x80"
       "dog"},
      {"RepeatedLongWord", "\x80" + Long + "\r\n\xCF" + Long.substr(15) +
                               "\r\n\x80"
                               "dog\r\n"},
      {"DigitInAnEntry",
       "\x80"
       "cat\r\n\x82"
       "t\r\n\x80"
       "do7g\r\n"},
      {"EmptyLine",
       "\x80"
       "cat\r\n\r\n\x82"
       "t\r\n\x80"
       "dog\r\n"},
      {"NulAfterAWord",
       "\x80"
       "cat\r\n\x82"
       "t" +
           std::string(1, '\0') +
           "\r\n\x80"
           "dog\r\n"},
  };
  const std::vector<std::string> Words = {"cat", "catt", "cats", "DOG", "do", Long, "zebra"};
  for (const TListBytesCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const std::string Dic = WriteFile("list.dic", Case.Bytes);
    std::vector<std::string> Args = {"lookup", Dic};
    Args.insert(Args.end(), Words.begin(), Words.end());
    const TToolRun InPlace = RunZarnelDic(Args);
    Args[1] = "-";
    const TToolRun Loaded = RunZarnelDicOnPipe(Args, Case.Bytes);
    EXPECT_EQ(InPlace.Out, Loaded.Out);
    EXPECT_EQ(InPlace.Status, Loaded.Status);
    EXPECT_EQ(InPlace.Err, Loaded.Err);
  }
}

}  // namespace
}  // namespace ToolTests
