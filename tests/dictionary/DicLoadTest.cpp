/*
 * Checks what loading a dictionary file does to the word list, the Loaded and Modified flags, the
 * file name, the cursor and the user's prompts. Two parameter tables feed file bytes to one test
 * and compare the stored entries, one table for plain text and one for files already in the
 * encoded form. The LoadDicOutcomeTest cases start from a loaded, modified dictionary and follow
 * each way a second load can go: cancelled, saved first, file not found, or failing midway. Ui
 * answers the prompts from a queue, so answers must be queued before the load that asks for them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "DicBuilder.h"
#include "DicFilesFixture.h"
#include "zarnel/platform/FileError.h"

namespace DictionaryTests {
namespace {

using UDict::TDic;

// The history one load leaves when the cursor was the default before it: busy, then back.
const std::vector<TCursor> BusyThenDefault = {TCursor::crHourGlass, TCursor::crDefault};

struct TLoadCase {
  const char* Name;
  std::string Bytes;
  std::vector<std::string> Entries;
};

// GoogleTest finds this by argument-dependent lookup, so a failure names the case instead of
// dumping its members.
void PrintTo(const TLoadCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class LoadDicContentsTest : public DicFilesTest, public testing::WithParamInterface<TLoadCase> {};

TEST_P(LoadDicContentsTest, LoadsTheEntriesOfTheFile) {
  const std::string fileName = MakeList("list", GetParam().Bytes);
  TDic dic(false);
  dic.LoadDic(fileName);
  EXPECT_EQ(EntriesOf(dic), GetParam().Entries);
  EXPECT_TRUE(dic.Loaded);
  EXPECT_FALSE(dic.Modified);
  EXPECT_FALSE(dic.IndexDirty);
  EXPECT_EQ(dic.DicFileName, fileName);
  EXPECT_EQ(Ui.CursorHistory(), BusyThenDefault);
  EXPECT_TRUE(Ui.Transcript().empty());
}

const std::string Long = "counterrevolutionary";  // 20 letters, beyond the 15 an entry can share

// An entry is one byte, 0x80 plus the count of letters shared with the word before, then the
// remaining letters: "cart" after "care" is 0x83 and "t". The count stops at 15, so
// "counterrevolutionaryies" after the 20-letter word is 0x8F and "onaryies". Words are lowercased,
// sorted and kept once; other characters split them, except a CR, which is dropped ("ca\rt" is
// "cat"). Byte 0x1A discards the rest of its line, but as the first byte of a line, CRs aside, it
// ends the whole text.
INSTANTIATE_TEST_SUITE_P(
    PlainText, LoadDicContentsTest,
    testing::Values(TLoadCase{"CaseAndRepeats",
                              "Cat, DOG; cat",
                              {"\x80"
                               "cat",
                               "\x80"
                               "dog"}},
                    TLoadCase{"SharedPrefix",
                              "care cart",
                              {"\x80"
                               "care",
                               "\x83"
                               "t"}},
                    TLoadCase{"HyphenSplits",
                              "x-ray vision",
                              {"\x80"
                               "ray",
                               "\x80"
                               "vision",
                               "\x80"
                               "x"}},
                    TLoadCase{"DigitsApostrophesHighBytes",
                              "it's 4u caf\xE9s",
                              {"\x80"
                               "caf",
                               "\x80"
                               "it",
                               "\x80"
                               "s",
                               "\x80"
                               "u"}},
                    TLoadCase{"LongWordRepeatedIsStoredOnce",
                              Long + "\r\nand " + Long + "\r\n" + "COUNTERREVOLUTIONARY\r\n",
                              {"\x80"
                               "and",
                               "\x80" + Long}},
                    TLoadCase{"LongWordAndItsLongerExtension",
                              Long + "ies " + Long + " " + Long + "ies",
                              {"\x80" + Long,
                               "\x8F"
                               "onaryies"}},
                    TLoadCase{"TrailingLineBreakGivesNothing",
                              "apple\r\n",
                              {"\x80"
                               "apple"}},
                    TLoadCase{"LinesEndInLfOrCrLf",
                              "bee\nant\r\ncow",
                              {"\x80"
                               "ant",
                               "\x80"
                               "bee",
                               "\x80"
                               "cow"}},
                    TLoadCase{"LoneCrJoins",
                              "ca\rt\n",
                              {"\x80"
                               "cat"}},
                    TLoadCase{"EndOfTextByteEndsItsLine",
                              "cat\x1A"
                              "dog\nemu\n",
                              {"\x80"
                               "cat",
                               "\x80"
                               "emu"}},
                    TLoadCase{"EndOfTextByteFirstEndsTheText",
                              "ant\n\x1A"
                              "bee\n",
                              {"\x80"
                               "ant"}},
                    TLoadCase{"LoneCrsBeforeAnEndOfTextByteLeaveItFirstInItsLine",
                              "ab\n\r\x1A"
                              "cd\nef\n",
                              {"\x80"
                               "ab"}},
                    TLoadCase{"EmptyFile", "", {}},
                    TLoadCase{"EmptyFirstLine",
                              "\r\nzoo\nant\n",
                              {"\x80"
                               "ant",
                               "\x80"
                               "zoo"}},
                    TLoadCase{"EndOfTextByteAtTheStart",
                              "\x1A"
                              "\x80"
                              "cat\r\n",
                              {}}),
    [](const testing::TestParamInfo<TLoadCase>& Info) { return Info.param.Name; });

// A first byte of 0x80 or more makes the file encoded, even when it comes from a byte order mark
// or an accented letter. Its lines then become entries unchanged: not sorted, not lowercased,
// empty ones kept. LF, CR and CR LF each end a line, and a NUL ends the text. The case with the
// NUL passes an explicit length, because a std::string built from the bare literal would stop at
// the NUL and lose the bytes that must be ignored.
INSTANTIATE_TEST_SUITE_P(
    Encoded, LoadDicContentsTest,
    testing::Values(TLoadCase{"CrLfLines",
                              "\x80"
                              "cat\r\n\x83"
                              "s\r\n",
                              {"\x80"
                               "cat",
                               "\x83"
                               "s"}},
                    TLoadCase{"AnyLineEndAndNulEndsTheText",
                              std::string("\x80"
                                          "ant\n\x80"
                                          "bee\r\x80"
                                          "cow\r\n\x80"
                                          "dog\0\x80"
                                          "emu",
                                          24),
                              {"\x80"
                               "ant",
                               "\x80"
                               "bee",
                               "\x80"
                               "cow",
                               "\x80"
                               "dog"}},
                    TLoadCase{"ByteOrderMarkMakesLinesEntries",
                              "\xEF\xBB\xBF"
                              "cat\r\ndog\r\n",
                              {"\xEF\xBB\xBF"
                               "cat",
                               "dog"}},
                    TLoadCase{"AccentedCapitalFirst", "\xC9tude\r\n", {"\xC9tude"}},
                    TLoadCase{"LinesAsTheyStand",
                              "\x80"
                              "bee\r\n\r\n\x80"
                              "ant\r\n",
                              {"\x80"
                               "bee",
                               "",
                               "\x80"
                               "ant"}}),
    [](const testing::TestParamInfo<TLoadCase>& Info) { return Info.param.Name; });

// Seven words, six of them different, as "The" and "the" are one; the longest, "banana", gives the
// 6.
TEST_F(DicFilesTest, ALoadedListIsIndexedForLookup) {
  TDic dic(false);
  dic.LoadDic(MakeList("words.txt", "The yak, the Banana and an apple."));
  EXPECT_TRUE(dic.IsValidWord("banana"));
  EXPECT_TRUE(dic.IsValidWord("YAK"));
  EXPECT_FALSE(dic.IsValidWord("cherry"));
  EXPECT_EQ(AllWords(dic),
            (std::vector<std::string>{"an", "and", "apple", "banana", "the", "yak"}));
  EXPECT_EQ(dic.MaxWordLength, 6);
}

TEST_F(DicFilesTest, ALoadKeepsNoSpareRoomInTheList) {
  std::string text;
  for (char a = 'a'; a <= 'z'; ++a)
    for (char b = 'a'; b <= 'z'; ++b) text += std::string{a, b, 'x', b, a} + " ";
  // Allows the text plus one 4-byte offset for each entry, so capacity left over from growing the
  // list would break the bound. A failed ASSERT inside the lambda leaves only the lambda, and the
  // test goes on.
  const auto expectNoSpareRoom = [](const TDic& Dic) {
    ASSERT_EQ(Dic.WordList.Count(), 26u * 26u);
    EXPECT_LE(Dic.WordList.MemoryUsed(),
              Dic.WordList.TextBytes() + Dic.WordList.Count() * sizeof(std::uint32_t));
  };
  TDic plain(false);
  plain.LoadDic(MakeList("plain.txt", text));
  expectNoSpareRoom(plain);
  ASSERT_TRUE(plain.SaveDic(Lists / "encoded.dic"));
  TDic encoded(false);
  encoded.LoadDic(Lists / "encoded.dic");
  expectNoSpareRoom(encoded);
  // The file's CR LF is kept as one LF: its CRs' room is given back.
  EXPECT_EQ(encoded.WordList.TextBytes() + encoded.WordList.Count(),
            std::filesystem::file_size(Lists / "encoded.dic"));
  // A list loaded from the encoded form needs only one offset for every 32 entries, rounded up:
  // 676 entries give (676 + 31) / 32 = 22 offsets, or 88 bytes. The equality is exact, so any
  // spare byte fails it.
  EXPECT_EQ(encoded.WordList.MemoryUsed(),
            encoded.WordList.TextBytes() + sizeof(std::uint32_t) * ((26 * 26 + 31) / 32));
}

// A dictionary loaded from an encoded file, then marked as changed.
class LoadDicOutcomeTest : public DicFilesTest {
 protected:
  void SetUp() override {
    DicFilesTest::SetUp();
    Loaded = MakeList("loaded.dic", LoadedBytes);
    Next = MakeList("next.txt", "Next words");
    LoadFresh(Dic, Loaded);
    // Must follow the load, which clears the flag. With Loaded and Modified both true, the next
    // LoadDic asks about saving.
    Dic.Modified = true;
    Before = EntriesOf(Dic);
  }

  // Compares with the snapshot in Before, so a test that edits the list has to take the snapshot
  // again first. The file on disk is checked too, to show that nothing was saved.
  void ExpectUnchanged() {
    EXPECT_EQ(EntriesOf(Dic), Before);
    EXPECT_TRUE(Dic.Loaded);
    EXPECT_TRUE(Dic.Modified);
    EXPECT_EQ(Dic.DicFileName, Loaded);
    EXPECT_EQ(ReadBytes(Loaded), LoadedBytes);
  }

  void ExpectNextLoaded() {
    EXPECT_EQ(EntriesOf(Dic), (std::vector<std::string>{"\x80"
                                                        "next",
                                                        "\x80"
                                                        "words"}));
    EXPECT_TRUE(Dic.Loaded);
    EXPECT_FALSE(Dic.Modified);
    EXPECT_EQ(Dic.DicFileName, Next);
  }

  // Written exactly as SaveDic writes a list, CR LF after each entry, so a saved file can be
  // compared byte for byte. It is declared ahead of the members that SetUp fills from it.
  const std::string LoadedBytes =
      "\x80"
      "ant\r\n\x80"
      "bee\r\n";
  const TShownQuestion SaveQuestion{"Save " + Lists / "loaded.dic" + "?",
                                    TConfirmButtons::YesNoCancel};
  const TShownQuestion OverwriteQuestion{"Overwrite " + Lists / "loaded.dic" + "?",
                                         TConfirmButtons::YesNo};
  TDic Dic{false};
  std::string Loaded;
  std::string Next;
  std::vector<std::string> Before;
};

TEST_F(LoadDicOutcomeTest, CancelAtTheSavePromptChangesNothing) {
  Ui.QueueAnswer(TModalResult::mrCancel);
  Dic.LoadDic(Next);
  ExpectUnchanged();
  EXPECT_EQ(Ui.Questions(), std::vector<TShownQuestion>{SaveQuestion});
  // The second load stops at the prompt, before it shows the busy cursor.
  EXPECT_EQ(Ui.CursorHistory(), BusyThenDefault);  // from the first load only
}

TEST_F(LoadDicOutcomeTest, NoAtTheSavePromptDropsTheChanges) {
  Ui.QueueAnswer(TModalResult::mrNo);
  Dic.LoadDic(Next);
  ExpectNextLoaded();
  EXPECT_EQ(ReadBytes(Loaded), LoadedBytes);
}

TEST_F(LoadDicOutcomeTest, YesAtTheSavePromptSavesThenLoads) {
  // Makes the list differ from its file. Finding "cow" in the file afterwards proves that the save
  // ran before the new words replaced the list.
  Dic.WordList.Add(
      "\x80"
      "cow");
  // The first Yes accepts the save, the second the overwriting of loaded.dic, which already
  // exists.
  Ui.QueueAnswer(TModalResult::mrYes);
  Ui.QueueAnswer(TModalResult::mrYes);
  Dic.LoadDic(Next);
  EXPECT_EQ(Ui.Questions(), (std::vector<TShownQuestion>{SaveQuestion, OverwriteQuestion}));
  EXPECT_EQ(ReadBytes(Loaded), LoadedBytes +
                                   "\x80"
                                   "cow\r\n");
  ExpectNextLoaded();
}

TEST_F(LoadDicOutcomeTest, DecliningTheOverwriteAfterYesStopsTheLoad) {
  Dic.WordList.Add(
      "\x80"
      "cow");
  // Taken again because "cow" was added after SetUp; the declined overwrite must keep that edit in
  // the list while leaving it out of the file.
  Before = EntriesOf(Dic);
  Ui.QueueAnswer(TModalResult::mrYes);
  Ui.QueueAnswer(TModalResult::mrNo);
  Dic.LoadDic(Next);
  EXPECT_EQ(Ui.Questions(), (std::vector<TShownQuestion>{SaveQuestion, OverwriteQuestion}));
  ExpectUnchanged();
}

TEST_F(LoadDicOutcomeTest, AMissingFileEmptiesTheListAndIsReported) {
  Dic.Loaded = false;  // no save prompt, so that Modified shows it is left alone
  // The letter index is not rebuilt when the file is missing, so it still describes the old words.
  // The lookups at the end of the test check that a stale index over an empty list finds nothing.
  const auto index = Dic.LetterIndex;
  const std::string missing = Lists / "missing.dic";
  Dic.LoadDic(missing);
  EXPECT_EQ(Dic.WordList.Count(), 0u);
  EXPECT_FALSE(Dic.Loaded);
  EXPECT_TRUE(Dic.Modified);
  EXPECT_EQ(Dic.DicFileName, Loaded);
  EXPECT_EQ(Dic.LetterIndex, index);
  EXPECT_EQ(Ui.Messages(), std::vector<std::string>{"Dictionary file " + missing + " not found"});
  // One pair only, from SetUp's load: a missing file is noticed before the busy cursor is shown.
  EXPECT_EQ(Ui.CursorHistory(), BusyThenDefault);
  EXPECT_FALSE(Dic.IsValidWord("ant"));
  EXPECT_TRUE(AllWords(Dic).empty());
}

TEST_F(LoadDicOutcomeTest, AFolderIsNoFile) {
  Dic.Loaded = false;
  // The path exists, but a folder is reported like a missing file, with a message and no
  // exception.
  Dic.LoadDic(Lists.Path().string());
  EXPECT_EQ(Ui.Messages(),
            std::vector<std::string>{"Dictionary file " + Lists.Path().string() + " not found"});
}

// The file is replaced by a folder of the same name once the load has shown the busy cursor.
TEST_F(LoadDicOutcomeTest, AnErrorWhileReadingEmptiesTheListAndPutsBackTheCursor) {
  // One file of each form, encoded and plain, so the failure is checked for both.
  for (const std::string& name : {std::string("other.dic"), std::string("other.txt")}) {
    SCOPED_TRACE(name);
    const std::string other = MakeList(name, name == "other.dic" ? "\x80"
                                                                   "cow\r\n"
                                                                 : "cow");
    Dic.Loaded = false;  // no save prompt
    // Any cursor but the default, to show that the load puts back the one it found rather than
    // crDefault.
    Ui.SetCursor(TCursor::crHandPoint);
    const auto cursors = Ui.CursorHistory().size();
    // Runs after the load has found the file and before it reads it, so the existence check passes
    // and the reading fails. Swapping the file earlier would only give the "not found" message.
    Ui.OnBusyCursor = [&other] {
      std::filesystem::remove(other);
      std::filesystem::create_directory(other);
    };
    try {
      Dic.LoadDic(other);
      ADD_FAILURE() << "no error raised";
    } catch (const Platform::EFileError& error) {
      EXPECT_NE(std::string(error.what()).find(other), std::string::npos) << error.what();
    }
    // The hook holds a reference to this pass's local name and would also run in the LoadFresh
    // below, so it is removed before either matters.
    Ui.OnBusyCursor = nullptr;
    EXPECT_EQ(Dic.WordList.Count(), 0u);
    EXPECT_FALSE(Dic.Loaded);
    EXPECT_TRUE(Dic.Modified);
    EXPECT_EQ(Dic.DicFileName, Loaded);
    EXPECT_EQ(std::vector<TCursor>(Ui.CursorHistory().begin() + cursors, Ui.CursorHistory().end()),
              (std::vector<TCursor>{TCursor::crHourGlass, TCursor::crHandPoint}));
    LoadFresh(Dic, Loaded);  // Loaded true again, for the flags to show they are left alone
    Dic.Modified = true;
  }
}

// The file is read once, its form told from the bytes read, so no read comes before the busy
// cursor.
TEST_F(LoadDicOutcomeTest, AnErrorAtTheFirstReadPutsBackTheCursor) {
  const auto cursors = Ui.CursorHistory().size();
  const TCursor cursorBefore = Ui.Cursor();
  // SetUp left the dictionary loaded and modified, so the save prompt comes first; No lets the
  // load go on to the read.
  Ui.QueueAnswer(TModalResult::mrNo);
  // Exists as a file, opens, and fails the first read.
  EXPECT_THROW(Dic.LoadDic("/proc/self/mem"), Platform::EFileError);
  EXPECT_EQ(Dic.WordList.Count(), 0u);
  // Still true although the list is now empty: a failed read leaves both flags and the file name
  // as they were. The test above shows the same with Loaded false.
  EXPECT_TRUE(Dic.Loaded);
  EXPECT_TRUE(Dic.Modified);
  EXPECT_EQ(Dic.DicFileName, Loaded);
  EXPECT_EQ(Ui.CursorHistory().size(), cursors + 2);
  EXPECT_EQ(Ui.CursorHistory().back(), cursorBefore);
}

TEST_F(DicFilesTest, AnEmptyNameIsAskedForInTheDialog) {
  const std::string chosen = MakeList("chosen.txt", "picked");
  TDic dic(false);
  Ui.QueueChosenFile(chosen);
  dic.LoadDic("");
  ASSERT_NE(UDict::DicForm, nullptr);
  ASSERT_EQ(Ui.Dialogs().size(), 1u);
  EXPECT_EQ(Ui.Dialogs()[0].Title, "Select a dictionary");
  EXPECT_EQ(Ui.Dialogs()[0].InitialDir, "");
  EXPECT_TRUE(dic.Loaded);
  EXPECT_EQ(dic.DicFileName, chosen);

  // A cancel gives the name chosen last, which is loaded again.
  const UDict::TDicForm* form = UDict::DicForm;
  // Emptied so that the entries found below can only come from the second load. Modified stays
  // false, so no save prompt needs an answer.
  dic.WordList.Clear();
  Ui.QueueCancel();
  dic.LoadDic("");
  // The same form serves both loads, which is how its dialog still holds the name chosen first.
  EXPECT_EQ(UDict::DicForm, form);
  EXPECT_EQ(Ui.Dialogs()[1].FileName, chosen);
  EXPECT_EQ(EntriesOf(dic), std::vector<std::string>{"\x80"
                                                     "picked"});
  EXPECT_TRUE(Ui.Messages().empty());
}

TEST_F(DicFilesTest, ACancelBeforeAnyChoiceReportsAnEmptyName) {
  TDic dic(false);
  Ui.QueueCancel();
  dic.LoadDic("");
  // The two spaces are right: the empty name stands between them.
  EXPECT_EQ(Ui.Messages(), std::vector<std::string>{"Dictionary file  not found"});
  EXPECT_FALSE(dic.Loaded);
  EXPECT_TRUE(Ui.CursorHistory().empty());
}

}  // namespace
}  // namespace DictionaryTests
