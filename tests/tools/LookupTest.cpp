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

}  // namespace
}  // namespace ToolTests
