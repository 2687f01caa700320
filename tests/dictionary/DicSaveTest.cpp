/*
 * Checks what SaveDic writes, what it asks before overwriting, and what state the dictionary is
 * left in, then how ConfirmSave turns the user's answers into a save or a refusal. Most tests
 * start from one small loaded list marked as changed, and compare the saved file byte by byte with
 * its plain or encoded form. Answers to questions must be queued on Ui before the call that asks
 * them, and the questions shown are compared afterwards. The later tests build their own
 * dictionaries, to reach attributes, very long words and entries out of order.
 */
#include <gtest/gtest.h>

#include "DicBuilder.h"
#include "DicFilesFixture.h"
#include "ExpectWriteError.h"
#include "FileSizeLimit.h"

namespace DictionaryTests {
namespace {

using UDict::TDic;

// The words come out in lower case and sorted, one to a line, whatever their case and order in the
// source text.
const std::string PlainForm = "ant\r\nbee\r\ncow\r\n";
// No word here shares a beginning with the one before, so each flag byte is 0x80 alone. The
// literal is split after each \x80 because a hex escape takes in every hex digit that follows, and
// a, b and c are hex digits.
const std::string EncodedForm =
    "\x80"
    "ant\r\n\x80"
    "bee\r\n\x80"
    "cow\r\n";

// A dictionary loaded from the plain text "Cow bee ant", then marked as changed.
class SaveDicTest : public DicFilesTest {
 protected:
  void SetUp() override {
    DicFilesTest::SetUp();
    Source = MakeList("source.txt", "Cow bee ant");
    LoadFresh(Dic, Source);
    Dic.Modified = true;
    // Counted after the load, so that a test can tell cursor changes made by a save from those
    // made before it.
    Cursors = Ui.CursorHistory().size();
  }

  TDic Dic{false};
  std::string Source;
  std::size_t Cursors = 0;
};

struct TFormCase {
  const char* Name;
  const char* FileName;
  bool PlainText;
};

void PrintTo(const TFormCase& Case, std::ostream* Out) {
  *Out << Case.FileName;
}

class SaveDicFormTest : public SaveDicTest, public testing::WithParamInterface<TFormCase> {};

// Saving under another name clears Modified but leaves DicFileName at the file the list came from.
// The target does not exist yet, so no question is due.
TEST_P(SaveDicFormTest, TheExtensionChoosesTheForm) {
  const std::string target = Lists / GetParam().FileName;
  EXPECT_TRUE(Dic.SaveDic(target));
  EXPECT_EQ(ReadBytes(target), GetParam().PlainText ? PlainForm : EncodedForm);
  EXPECT_FALSE(Dic.Modified);
  EXPECT_TRUE(Dic.Loaded);
  EXPECT_EQ(Dic.DicFileName, Source);
  EXPECT_TRUE(Ui.Questions().empty());
  EXPECT_EQ(Ui.CursorHistory().size(), Cursors);
}

// The extension counts in any mix of case, and only when it is the last one. The bare name ".txt"
// counts too, although std::filesystem::path would report no extension for it.
INSTANTIATE_TEST_SUITE_P(
    Names, SaveDicFormTest,
    testing::Values(TFormCase{"CapitalTxt", "LIST.TXT", true}, TFormCase{"Txt", "list.txt", true},
                    TFormCase{"MixedCaseTxt", "list.Txt", true},
                    TFormCase{"OnlyTheExtension", ".txt", true},
                    TFormCase{"TxtBeforeAnotherExtension", "list.txt.bak", false},
                    TFormCase{"NoExtension", "list", false}, TFormCase{"Dic", "list.dic", false},
                    TFormCase{"TxtWithoutDot", "listtxt", false}),
    [](const testing::TestParamInfo<TFormCase>& Info) { return Info.param.Name; });

TEST_F(SaveDicTest, TheExtensionIsTakenFromTheLastPartOfTheName) {
  std::filesystem::create_directory(Lists / "words.txt");
  // The only dot stands in the folder's name, so a search for the last dot of the whole path would
  // wrongly choose plain text.
  const std::string target = Lists / "words.txt/list";
  EXPECT_TRUE(Dic.SaveDic(target));
  EXPECT_EQ(ReadBytes(target), EncodedForm);
}

// A plain text save walks the list through the same enumeration that callers use, and so replaces
// their letter and length range and their position. A caller in the middle of its own enumeration
// has to start it again after such a save.
TEST_F(SaveDicTest, APlainTextSaveLeavesTheWholeRangeAtItsEnd) {
  ASSERT_TRUE(Dic.SaveDic(Lists / "words.txt"));
  EXPECT_EQ(Dic.FirstLetter, 'a');
  EXPECT_EQ(Dic.LastLetter, 'z');
  EXPECT_EQ(Dic.MinLength, 1);
  EXPECT_EQ(Dic.MaxLength, 3);
  std::string word;
  bool a = false, b = false, c = false;
  EXPECT_FALSE(Dic.GetNextWord(word, a, b, c));
}

// The entries are compared as held, flag bytes included, so loading the plain text must encode the
// words just as the first load did.
TEST_F(SaveDicTest, BothFormsLoadAgainToTheSameEntries) {
  for (const char* name : {"again.dic", "again.txt"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(Dic.SaveDic(Lists / name));
    TDic again(false);
    again.LoadDic(Lists / name);
    EXPECT_EQ(EntriesOf(again), EntriesOf(Dic));
  }
}

TEST_F(SaveDicTest, DecliningTheOverwriteWritesNothing) {
  const std::string target = MakeList("old.dic", "old bytes");
  Ui.QueueAnswer(TModalResult::mrNo);
  EXPECT_FALSE(Dic.SaveDic(target));
  const TShownQuestion overwrite{"Overwrite " + target + "?", TConfirmButtons::YesNo};
  EXPECT_EQ(Ui.Questions(), std::vector<TShownQuestion>{overwrite});
  EXPECT_EQ(ReadBytes(target), "old bytes");
  EXPECT_TRUE(Dic.Modified);
  EXPECT_EQ(Dic.DicFileName, Source);
}

TEST_F(SaveDicTest, AConfirmedOverwriteReplacesTheFile) {
  // The old content has 43 bytes and the new one 15, so a write over the old bytes without cutting
  // the file would leave a tail.
  const std::string target = MakeList("old.txt", "old bytes that are longer than the new ones");
  Ui.QueueAnswer(TModalResult::mrYes);
  EXPECT_TRUE(Dic.SaveDic(target));
  EXPECT_EQ(ReadBytes(target), PlainForm);
  EXPECT_FALSE(Dic.Modified);
}

TEST_F(SaveDicTest, AFailedSaveKeepsTheOldFileAndModified) {
  const std::string target = MakeList("old.dic", "old bytes");
  Ui.QueueAnswer(TModalResult::mrYes);
  {
    // The encoded form needs 18 bytes, so a limit of 4 makes the write fail. The block ends the
    // limit before the checks go on.
    const PlatformTests::TFileSizeLimit fullDisk(4);
    PlatformTests::ExpectWriteError([&] { Dic.SaveDic(target); }, target, "File too large");
  }
  EXPECT_EQ(ReadBytes(target), "old bytes");
  EXPECT_TRUE(Dic.Modified);
  // The folder holds just the two lists, so the failed save has left no partial file beside them.
  EXPECT_EQ(Lists.Entries(), (std::vector<std::string>{"old.dic", "source.txt"}));

  // With no file at this name there is nothing to overwrite, so no answer is queued for this save.
  const std::string nowhere = Lists / "no folder/list.dic";
  PlatformTests::ExpectWriteError([&] { Dic.SaveDic(nowhere); }, nowhere,
                                  "No such file or directory");
  EXPECT_TRUE(Dic.Modified);
}

TEST_F(DicFilesTest, AnEncodedSaveWritesTheEntriesAsHeldAndPlainTextDropsTheAttributes) {
  TDic dic = MakeDicWithAttributes({{"ant", true, false, true}, {"anther", false, true, false}});
  dic.Modified = true;
  ASSERT_TRUE(dic.SaveDic(Lists / "list.dic"));
  ASSERT_TRUE(dic.SaveDic(Lists / "list.txt"));
  // The flag byte of "ant" is 0x80 + 0x40 + 0x10 = 0xD0, for the first and third attributes.
  // "anther" shares three letters with it and has the second attribute, which gives 0x80 + 0x20 +
  // 3 = 0xA3 and leaves "her" to be written.
  EXPECT_EQ(ReadBytes(Lists / "list.dic"),
            "\xD0"
            "ant\r\n\xA3"
            "her\r\n");
  EXPECT_EQ(ReadBytes(Lists / "list.txt"), "ant\r\nanther\r\n");
}

TEST_F(DicFilesTest, APlainTextSaveKeepsWordsOfMoreThan255LettersInTheirPlace) {
  // The lengths lie around multiples of 256: kept in one byte, 256 would become 0, 257 would
  // become 1 and 511 would become 255. The words are already sorted, so the expected file is
  // simply their sequence.
  const std::vector<std::string> words = {std::string(300, 'a'), "apple", std::string(256, 'b'),
                                          std::string(257, 'b'), "cat",   std::string(511, 'c')};
  TDic dic = MakeDic(words);
  ASSERT_EQ(dic.MaxWordLength, 511);
  ASSERT_TRUE(dic.SaveDic(Lists / "long.txt"));
  std::string expected;
  for (const std::string& word : words) expected += word + "\r\n";
  EXPECT_EQ(ReadBytes(Lists / "long.txt"), expected);

  TDic again(false);
  again.LoadDic(Lists / "long.txt");
  EXPECT_EQ(EntriesOf(again), EntriesOf(dic));
}

TEST_F(DicFilesTest, APlainTextSaveWritesWhatTheEnumerationGivesFromAListThatBreaksTheRules) {
  // An empty entry, a repeat and a word after 'z': GetNextWord passes over the first, gives the
  // repeat and stops at the last.
  TDic dic(false);
  // 0x83 with no letters takes all three from "ant" and so repeats it. '{' directly follows 'z' in
  // ASCII, so the walk ends there and "cow" is not written, while "bee" stays ahead of "ant"
  // because the save does not sort.
  LoadEntries(dic, {MakeEntry(0x80, "bee"), MakeEntry(0x80), MakeEntry(0x80, "ant"),
                    MakeEntry(0x83), MakeEntry(0x80, "{x"), MakeEntry(0x80, "cow")});
  ASSERT_TRUE(dic.SaveDic(Lists / "broken.txt"));
  EXPECT_EQ(ReadBytes(Lists / "broken.txt"), "bee\r\nant\r\nant\r\n");
}

// Answers are given in the order the questions come; a second one means that the overwrite
// question is expected as well.
struct TConfirmCase {
  const char* Name;
  std::vector<TModalResult> Answers;
  bool FileExists;
  TModalResult Result;
  bool Saved;
};

void PrintTo(const TConfirmCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class ConfirmSaveTest : public SaveDicTest, public testing::WithParamInterface<TConfirmCase> {};

TEST_P(ConfirmSaveTest, AnswersAndSavesAsTold) {
  const TConfirmCase& c = GetParam();
  const std::string file = Lists / "source.txt";
  if (!c.FileExists) std::filesystem::remove(file);
  // Read before ConfirmSave runs, so that a refused save can be shown to have left the bytes
  // alone.
  const std::string before = c.FileExists ? ReadBytes(file) : "";
  for (const TModalResult answer : c.Answers) Ui.QueueAnswer(answer);

  EXPECT_EQ(Dic.ConfirmSave(), c.Result);

  std::vector<TShownQuestion> questions = {{"Save " + file + "?", TConfirmButtons::YesNoCancel}};
  if (c.Answers.size() > 1)
    questions.push_back({"Overwrite " + file + "?", TConfirmButtons::YesNo});
  EXPECT_EQ(Ui.Questions(), questions);
  // An answer left in the queue would mean that an expected question was never asked.
  EXPECT_EQ(Ui.PendingAnswers(), 0u);
  EXPECT_EQ(Dic.Modified, !c.Saved);
  if (c.Saved)
    EXPECT_EQ(ReadBytes(file), PlainForm);
  else
    EXPECT_EQ(Platform::FileExists(file) ? ReadBytes(file) : "", before);
  EXPECT_EQ(Dic.DicFileName, file);
  EXPECT_TRUE(Dic.Loaded);
}

// Refusing the overwrite after agreeing to save gives mrCancel, not mrNo, so the caller can tell
// it from a user who chose to go on without saving.
INSTANTIATE_TEST_SUITE_P(
    Answers, ConfirmSaveTest,
    testing::Values(
        TConfirmCase{"YesThenOverwrite",
                     {TModalResult::mrYes, TModalResult::mrYes},
                     true,
                     TModalResult::mrYes,
                     true},
        TConfirmCase{"YesThenNoOverwriteIsCancel",
                     {TModalResult::mrYes, TModalResult::mrNo},
                     true,
                     TModalResult::mrCancel,
                     false},
        TConfirmCase{"YesWithTheFileGone", {TModalResult::mrYes}, false, TModalResult::mrYes, true},
        TConfirmCase{"No", {TModalResult::mrNo}, true, TModalResult::mrNo, false},
        TConfirmCase{"Cancel", {TModalResult::mrCancel}, true, TModalResult::mrCancel, false}),
    [](const testing::TestParamInfo<TConfirmCase>& Info) { return Info.param.Name; });

}  // namespace
}  // namespace DictionaryTests
