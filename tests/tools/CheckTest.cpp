// check: every line of an encoded list that breaks the store's rules, by line number.
#include "ToolFixture.h"

namespace ToolTests {
namespace {

TEST_F(ToolTest, CheckNamesEveryFaultyLine) {
  // clang-format off
  const std::string Dic = WriteFile("broken.dic",
      "\x80" "cat\r\n"     // 1
      "\x80" "dog\r\n"     // 2
      "\r\n"               // 3: empty
      "\x81" "ow\r\n"      // 4: continues no word, so it decodes to "ow"
      "\x80" "ant\r\n"     // 5: comes before "ow"
      "\x80" "ant\n"       // 6: a repeat
      "cat\r\n"            // 7: 'c' lacks the mark; prefix count 3 makes "ant" + "at"
      "\x80" "1abc\r"      // 8, ended by a lone CR: no letter, and before "antat"
      "\x80" "\r\n"        // 9: no letters
      "\x80" "zebra\r\n"   // 10
      "\x89" "zz\r\n");    // 11: reaches past "zebra"
  // clang-format on
  const std::vector<std::string> Faults = {
      "3: empty line",
      "4: prefix count 1 follows no word",
      "5: word 'ant' does not come after 'ow'",
      "6: word 'ant' repeats the word before it",
      "7: flag byte 0x63 lacks the entry mark 0x80",
      "8: first letter '1' is not one of a to z",
      "8: word '1abc' does not come after 'antat'",
      "9: entry of prefix count 0 has no letters",
      "11: prefix count 9 reaches past the word before, 'zebra'",
  };
  std::string Expected;
  for (const std::string& Fault : Faults) Expected += Dic + ":" + Fault + "\n";
  const TToolRun Run = RunZarnelDic({"check", Dic});
  EXPECT_EQ(Run.Status, 1);
  EXPECT_EQ(Run.Out, Expected + "8 of 11 lines are faulty\n");
  EXPECT_EQ(Run.Err, "");
}

TEST_F(ToolTest, CheckFindsAPrefixOnTheFirstLine) {
  const std::string Dic = WriteFile("first.dic",
                                    "\x82"
                                    "cat\r\n\x80"
                                    "dog\r\n");
  const TToolRun Run = RunZarnelDic({"check", Dic});
  EXPECT_EQ(Run.Status, 1);
  EXPECT_EQ(Run.Out, Dic + ":1: first entry has prefix count 2, not 0\n1 of 2 lines are faulty\n");
}

TEST_F(ToolTest, CheckPassesASoundEncodedList) {
  const std::string Dic = Folder / "sound.dic";
  ASSERT_EQ(
      RunZarnelDic({"convert", WriteFile("words.txt", "care cart Cat, DOG; cat"), Dic}).Status, 0);
  const TToolRun Run = RunZarnelDic({"check", Dic});
  EXPECT_EQ(Run.Status, 0);
  EXPECT_EQ(Run.Out, "all 4 lines are sound entries\n");
}

TEST_F(ToolTest, CheckHasNothingToCheckInPlainText) {
  const std::string Text = WriteFile("words.txt", "dog dog cat\n");
  const TToolRun Run = RunZarnelDic({"check", Text});
  EXPECT_EQ(Run.Status, 0);
  EXPECT_EQ(Run.Out,
            Text + " is plain text, sorted and encoded while loading: no entries to check\n");
}

}  // namespace
}  // namespace ToolTests
