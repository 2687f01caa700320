// info: form, entries, longest word, sizes and entries per first letter.
#include <sstream>

#include "ToolFixture.h"

namespace ToolTests {
namespace {

// Info's lines, less the memory size, which depends on how the store grows.
std::vector<std::string> LinesWithoutMemory(const std::string& Text) {
  std::vector<std::string> Lines;
  std::istringstream Stream(Text);
  for (std::string Line; std::getline(Stream, Line);)
    if (!Line.starts_with("bytes in memory: ")) Lines.push_back(Line);
  return Lines;
}

// Entries per first letter as info prints them: "  a 1", where Counts holds "a 1".
std::vector<std::string> LetterLines(const std::vector<std::string>& Counts) {
  std::vector<std::string> Lines = {"entries per first letter:"};
  for (char Letter = 'a'; Letter <= 'z'; ++Letter) {
    std::string Line = "  " + std::string(1, Letter) + " 0";
    for (const std::string& Count : Counts)
      if (Count.front() == Letter) Line = "  " + Count;
    Lines.push_back(Line);
  }
  return Lines;
}

std::vector<std::string> Joined(std::vector<std::string> Head,
                                const std::vector<std::string>& Tail) {
  Head.insert(Head.end(), Tail.begin(), Tail.end());
  return Head;
}

TEST_F(ToolTest, InfoDescribesAPlainTextList) {
  const std::string Text = WriteFile("words.txt", "yes apple\nyak banana yak\n");
  const TToolRun Run = RunZarnelDic({"info", Text});
  ASSERT_EQ(Run.Status, 0) << Run.Err;
  // apple, banana, yak, yes: the flag byte and the letters each, yes sharing its "y".
  EXPECT_EQ(LinesWithoutMemory(Run.Out), Joined({"file: " + Text, "form: plain text", "entries: 4",
                                                 "longest word: 6 letters (banana)",
                                                 "bytes in the file: 25", "bytes of entries: 20"},
                                                LetterLines({"a 1", "b 1", "y 2"})));
}

TEST_F(ToolTest, InfoTellsTheEncodedForm) {
  const std::string Dic = Folder / "words.dic";
  ASSERT_EQ(RunZarnelDic({"convert", WriteFile("words.txt", "care cart\n"), Dic}).Status, 0);
  const TToolRun Run = RunZarnelDic({"info", Dic});
  ASSERT_EQ(Run.Status, 0) << Run.Err;
  EXPECT_EQ(LinesWithoutMemory(Run.Out),
            Joined({"file: " + Dic, "form: encoded", "entries: 2", "longest word: 4 letters (care)",
                    "bytes in the file: 11", "bytes of entries: 7"},
                   LetterLines({"c 2"})));
}

TEST_F(ToolTest, InfoOfAListWithoutWordsHasNoLongestWord) {
  const std::string Text = WriteFile("digits.txt", "1 2 3\n");
  const TToolRun Run = RunZarnelDic({"info", Text});
  ASSERT_EQ(Run.Status, 0) << Run.Err;
  EXPECT_EQ(LinesWithoutMemory(Run.Out),
            Joined({"file: " + Text, "form: plain text", "entries: 0", "longest word: none",
                    "bytes in the file: 6", "bytes of entries: 0"},
                   LetterLines({})));
}

}  // namespace
}  // namespace ToolTests
