/*
 * Runs a word store through its two uses, walking a range of words and looking up a single one.
 * SetRange picks the first letters and the lengths, building the letter index if it is still
 * dirty, and GetNextWord then hands out the matching words until it returns false. A lookup shares
 * its position with the walk: it keeps the range, but a search moves CurIndex, CurWord and
 * PrevWord, so a walk broken by one does not go on from where it was.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "DicBuilder.h"
#include "zarnel/dictionary/UDict.h"
#include "zarnel/platform/FileNames.h"

namespace {

using DictionaryTests::MakeDic;
using DictionaryTests::MakeDicWithAttributes;
using DictionaryTests::TestWord;
using UDict::TDic;

struct Enumerated {
  std::vector<std::string> Words;
  std::vector<std::array<bool, 3>> Attributes;
};

// Walks on from the present position, so a range must be set first; without one the result is
// empty. Each word's attributes stand at the same index as the word.
Enumerated Enumerate(TDic& Dic) {
  Enumerated result;
  std::string word;
  bool a = false, b = false, c = false;
  while (Dic.GetNextWord(word, a, b, c)) {
    result.Words.push_back(word);
    result.Attributes.push_back({a, b, c});
  }
  return result;
}

std::vector<std::string> RangeWords(TDic& Dic, char First, std::uint8_t MinLength, char Last,
                                    std::uint8_t MaxLength) {
  Dic.SetRange(First, MinLength, Last, MaxLength);
  return Enumerate(Dic).Words;
}

TEST(WordStoreConstruction, StartsEmptyWithNoRangeAndTheIndexToBuild) {
  const TDic dic(true);
  EXPECT_TRUE(dic.AcceptAnyWord);
  EXPECT_FALSE(TDic(false).AcceptAnyWord);
  EXPECT_EQ(dic.WordList.Count(), 0u);
  EXPECT_EQ(dic.LetterIndex, (std::array<std::int32_t, 27>{}));
  // No entry has been read yet, which -1 tells apart from standing at entry 0.
  EXPECT_EQ(dic.CurIndex, -1);
  EXPECT_TRUE(dic.IndexDirty);
  EXPECT_FALSE(dic.Modified || dic.Loaded);
  EXPECT_EQ(dic.MaxWordLength, 0);
  EXPECT_EQ(dic.FirstLetter, 0);
  EXPECT_EQ(dic.LastLetter, 0);
  EXPECT_EQ(dic.MinLength + dic.MaxLength + dic.SavedMinLength + dic.SavedMaxLength, 0);
  EXPECT_EQ(dic.SavedFirstLetter + dic.SavedLastLetter, 0);
  EXPECT_TRUE(dic.CurWord.empty() && dic.PrevWord.empty() && dic.DicFileName.empty());
  EXPECT_EQ(dic.DicPath, Platform::ExtractFilePath(Platform::ProgramFileName()));
  ASSERT_FALSE(dic.DicPath.empty());
  EXPECT_EQ(dic.DicPath.back(), '/');
}

TEST(WordStoreConstruction, WithoutARangeGetNextWordFindsNothing) {
  TDic dic = MakeDic({"apple"});
  std::string word = "untouched";
  bool a = false, b = false, c = false;
  EXPECT_FALSE(dic.GetNextWord(word, a, b, c));
  // When nothing is found the caller's string is left as it was, so only the returned bool tells
  // whether it holds a result.
  EXPECT_EQ(word, "untouched");
}

// A store of 'apple', 'banana', 'yak' and 'yes': no word begins with 'z'.
class SmallStore : public testing::Test {
 protected:
  TDic Dic = MakeDic({"apple", "banana", "yak", "yes"});
};

TEST_F(SmallStore, IndexPointsEachLetterAtItsFirstEntryOrTheNextLettersOne) {
  std::array<std::int32_t, 27> expected{};
  // A letter's words run from its own slot up to the next one. 'c' to 'x' have none and share
  // entry 2 with 'y', so their runs are empty. 'z' has no later letter to borrow from and gets the
  // entry count, 4, as does slot 26, which is there to end the run of 'z'.
  expected.fill(2);
  expected[0] = 0;
  expected[1] = 1;
  expected[25] = 4;
  expected[26] = 4;
  EXPECT_EQ(Dic.LetterIndex, expected);
  EXPECT_EQ(Dic.MaxWordLength, 6);
  EXPECT_FALSE(Dic.IndexDirty);
}

struct RangeCase {
  char First;
  std::uint8_t MinLength;
  char Last;
  std::uint8_t MaxLength;
  std::vector<std::string> Expected;
};

void PrintTo(const RangeCase& C, std::ostream* Os) {
  *Os << testing::PrintToString(C.First) << int(C.MinLength) << " to "
      << testing::PrintToString(C.Last) << int(C.MaxLength);
}

class SmallStoreRanges : public SmallStore, public testing::WithParamInterface<RangeCase> {};

TEST_P(SmallStoreRanges, YieldTheWordsOfTheirLettersAndLengths) {
  const RangeCase& c = GetParam();
  EXPECT_EQ(RangeWords(Dic, c.First, c.MinLength, c.Last, c.MaxLength), c.Expected);
  // Once over, the enumeration stays over.
  std::string word;
  bool a, b, cc;
  EXPECT_FALSE(Dic.GetNextWord(word, a, b, cc));
}

// The length limits hold for each word, not just at the ends of the range: 'a' 5 to 'b' 5 leaves
// out banana with its 6 letters. Crossed lengths or crossed letters give nothing, and capitals
// count as small letters. '1', '{' (the byte after 'z') and 0xC1 are no letters, and one of them
// at either end is enough to give nothing.
INSTANTIATE_TEST_SUITE_P(
    Ranges, SmallStoreRanges,
    testing::Values(RangeCase{'a', 1, 'z', 255, {"apple", "banana", "yak", "yes"}},
                    RangeCase{'y', 3, 'y', 3, {"yak", "yes"}},
                    RangeCase{'Y', 3, 'Y', 3, {"yak", "yes"}}, RangeCase{'a', 5, 'b', 5, {"apple"}},
                    RangeCase{'b', 1, 'y', 6, {"banana", "yak", "yes"}},
                    RangeCase{'a', 6, 'z', 5, {}}, RangeCase{'z', 1, 'z', 255, {}},
                    RangeCase{'c', 1, 'x', 255, {}}, RangeCase{'d', 1, 'b', 255, {}},
                    RangeCase{'1', 1, 'z', 255, {}}, RangeCase{'a', 1, '{', 255, {}},
                    RangeCase{'\xC1', 1, 'z', 255, {}}));

TEST_F(SmallStore, ARejectedLetterKeepsTheRangeAndMovesToTheEnd) {
  Dic.SetRange('y', 3, 'y', 3);
  std::string word;
  bool a, b, c;
  ASSERT_TRUE(Dic.GetNextWord(word, a, b, c));
  // 'a' is a letter but '?' is not, and one bad end refuses the whole call, lengths included.
  // Moving to 4, the entry count, ends the walk; otherwise it would go on through the old range
  // and yield yes.
  Dic.SetRange('a', 1, '?', 9);
  EXPECT_EQ(Dic.CurIndex, 4);
  EXPECT_EQ(Dic.CurWord, "yak");
  EXPECT_EQ(Dic.FirstLetter, 'y');
  EXPECT_EQ(Dic.MaxLength, 3);
  EXPECT_FALSE(Dic.GetNextWord(word, a, b, c));
}

struct LookupCase {
  std::string Word;
  bool Found;
};

void PrintTo(const LookupCase& C, std::ostream* Os) {
  *Os << testing::PrintToString(C.Word);
}

class SmallStoreLookups : public SmallStore, public testing::WithParamInterface<LookupCase> {};

TEST_P(SmallStoreLookups, FindExactlyTheStoredWordsInEitherCase) {
  EXPECT_EQ(Dic.IsValidWord(GetParam().Word), GetParam().Found) << GetParam().Word;
}

// The words not found are near misses: a stored word cut short or made longer, letters with no
// entries, no letters at all, and 0xC1, which is 'A' with its top bit set.
INSTANTIATE_TEST_SUITE_P(Lookups, SmallStoreLookups,
                         testing::Values(LookupCase{"yak", true}, LookupCase{"yes", true},
                                         LookupCase{"YES", true}, LookupCase{"Yak", true},
                                         LookupCase{"apple", true}, LookupCase{"banana", true},
                                         LookupCase{"ya", false}, LookupCase{"yaks", false},
                                         LookupCase{"appl", false}, LookupCase{"zebra", false},
                                         LookupCase{"x", false}, LookupCase{"bananas", false},
                                         LookupCase{"", false}, LookupCase{"y-s", false},
                                         LookupCase{"\xC1pple", false}));

TEST_F(SmallStore, AnImplausibleWordIsTurnedAwayWithoutTouchingThePosition) {
  Dic.SetRange('b', 1, 'z', 9);
  std::string word;
  bool a = true, b = true, c = true;
  ASSERT_TRUE(Dic.GetNextWord(word, a, b, c));
  // Seven letters are more than the longest stored word has, 6, so the lookup returns before it
  // searches. The walk stays at banana, entry 1, and goes on to yak.
  EXPECT_FALSE(Dic.IsPlausibleWord("bananas"));
  EXPECT_FALSE(Dic.LookupWord("bananas", a, b, c));
  EXPECT_EQ(Dic.CurIndex, 1);
  EXPECT_EQ(Dic.CurWord, "banana");
  ASSERT_TRUE(Dic.GetNextWord(word, a, b, c));
  EXPECT_EQ(word, "yak");
}

TEST_F(SmallStore, ALookupKeepsTheRangeButLeavesThePositionWhereItStopped) {
  Dic.SetRange('a', 4, 'z', 4);
  EXPECT_TRUE(Dic.IsValidWord("yes"));
  EXPECT_EQ(Dic.FirstLetter, 'a');
  EXPECT_EQ(Dic.MinLength, 4);
  EXPECT_EQ(Dic.LastLetter, 'z');
  EXPECT_EQ(Dic.MaxLength, 4);
  // The search went past yak, entry 2, to yes, entry 3, though neither has the 4 letters the range
  // asks for. The limits are as before the lookup, but the position is the search's own.
  EXPECT_EQ(Dic.CurIndex, 3);
  EXPECT_EQ(Dic.CurWord, "yes");
  EXPECT_EQ(Dic.PrevWord, "yak");
}

TEST(WordStoreTest, PlausibilityFollowsLocaleAwareLowerCasing) {
  TDic dic = MakeDic({"apple", "banana"});
  EXPECT_TRUE(dic.IsPlausibleWord("BANANA"));
  // Plausible means that the word could be stored, not that it is: letters alone, at least one,
  // and no more than the longest word has. Six z's pass here and seven do not.
  EXPECT_TRUE(dic.IsPlausibleWord("zzzzzz"));
  EXPECT_FALSE(dic.IsPlausibleWord("zzzzzzz"));
  EXPECT_FALSE(dic.IsPlausibleWord(""));
  EXPECT_FALSE(dic.IsPlausibleWord("caf\xC9"));
  EXPECT_FALSE(dic.IsPlausibleWord("a b"));
}

// A lookup tells a word of lower-case letters from any other eight bytes at a time: a capital at
// any place of words of every length still finds the word, and any other byte there finds none.
TEST(WordStoreTest, ALookupJudgesEveryPlaceOfWordsOfEveryLength) {
  // Up to 20 letters gives two full groups of eight and a rest of four, so every place in a group
  // and in a rest is tried.
  std::vector<std::string> words;
  for (std::size_t length = 1; length <= 20; ++length) words.emplace_back(length, 'q');
  TDic dic = MakeDic(words);
  for (const std::string& word : words) {
    EXPECT_TRUE(dic.IsValidWord(word)) << word;
    for (std::size_t place = 0; place < word.size(); ++place) {
      std::string capital = word;
      capital[place] = 'Q';
      EXPECT_TRUE(dic.IsValidWord(capital)) << capital;
      // 'p' and 'r' are next to 'q', and '`' and '{' lie just outside 'a' to 'z'. 0xD1 is 'Q' with
      // its top bit set, which a change of case that ignored that bit would take for 'q'.
      for (const char byte : {'p', 'r', '`', '{', '1', '\xD1'}) {
        std::string other = word;
        other[place] = byte;
        EXPECT_FALSE(dic.IsValidWord(other)) << other;
      }
    }
  }
}

TEST(WordStoreTest, LookupHandsBackTheWordsAttributes) {
  TDic dic = MakeDicWithAttributes(
      {{"cab", false, true, false}, {"cat", true, false, true}, {"dog", true, true, true}});
  bool a = false, b = false, c = false;
  ASSERT_TRUE(dic.LookupWord("CAT", a, b, c));
  EXPECT_TRUE(a);
  EXPECT_FALSE(b);
  EXPECT_TRUE(c);
  // The variables still hold what cat left in them, the opposite of cab in all three, so a lookup
  // has to write false as well as true.
  ASSERT_TRUE(dic.LookupWord("cab", a, b, c));
  EXPECT_FALSE(a);
  EXPECT_TRUE(b);
  EXPECT_FALSE(c);

  dic.SetRange('a', 1, 'z', 9);
  const Enumerated all = Enumerate(dic);
  EXPECT_EQ(all.Attributes, (std::vector<std::array<bool, 3>>{
                                {false, true, false}, {true, false, true}, {true, true, true}}));
}

TEST(WordStoreTest, LongWordsShareOnlyFifteenCharacters) {
  TDic dic = MakeDic({"counterrevolution", "counterrevolutionary"});
  EXPECT_EQ(dic.MaxWordLength, 20);
  // The words have 17 letters in common, but an entry shares at most 15: 0x8F is 0x80 plus 15. The
  // 'on' after 'counterrevoluti' is therefore spelled out again before 'ary'.
  EXPECT_EQ(dic.WordList[1], "\x8Fonary");
  EXPECT_TRUE(dic.IsValidWord("counterrevolutionary"));
  EXPECT_TRUE(dic.IsValidWord("counterrevolution"));
  EXPECT_FALSE(dic.IsValidWord("counterrevolutionar"));
}

TEST(WordStoreTest, ALongWordStoredTwiceIsEnumeratedTwiceAndFound) {
  TDic dic = MakeDic({"counterrevolutionary", "counterrevolutionary", "dog"});
  // The second copy can share only 15 of its 20 letters, so its entry still has letters of its
  // own, and the walk does not drop repeats.
  EXPECT_EQ(RangeWords(dic, 'a', 1, 'z', 255),
            (std::vector<std::string>{"counterrevolutionary", "counterrevolutionary", "dog"}));
  EXPECT_TRUE(dic.IsValidWord("counterrevolutionary"));
}

TEST(WordStoreTest, AnEmptyStoreYieldsAndFindsNothing) {
  for (const bool acceptAny : {false, true}) {
    TDic dic(acceptAny);
    EXPECT_TRUE(RangeWords(dic, 'a', 4, 'z', 4).empty());
    // With no entries each slot holds the count, 0, just as in an index never built; IndexDirty is
    // what tells the two apart.
    EXPECT_EQ(dic.LetterIndex, (std::array<std::int32_t, 27>{}));
    EXPECT_FALSE(dic.IndexDirty);
    // Accepting any word lifts the plausibility check, not the need for the word to be stored.
    EXPECT_FALSE(dic.IsValidWord("cat"));
  }
}

TEST(WordStoreTest, TheFirstRangeBuildsTheIndex) {
  TDic dic(false);
  DictionaryTests::LoadEntries(
      dic, DictionaryTests::EncodeInOrder(DictionaryTests::PlainWords({"bee", "cow"})), false);
  // Loaded entries are not indexed yet at this point; SetRange has to do it before it can find
  // where 'c' begins.
  ASSERT_TRUE(dic.IndexDirty);
  EXPECT_EQ(RangeWords(dic, 'c', 1, 'c', 9), std::vector<std::string>{"cow"});
  // Slot 2 is that of 'c', and cow is entry 1, after bee.
  EXPECT_EQ(dic.LetterIndex[2], 1);
}

TEST(WordStoreTest, AcceptingAnyWordSearchesWhatPlausibilityWouldRefuse) {
  // Stored words may hold bytes that plausibility refuses; only a store that accepts any word
  // looks them up.
  std::vector<TestWord> words = {{"caf\xE9"}, {"x-ray"}};
  TDic strict = MakeDicWithAttributes(words, false);
  TDic lenient = MakeDicWithAttributes(words, true);
  // X-Ray finds x-ray, so a lookup turns capitals into small letters even where plausibility is
  // not asked.
  for (const std::string word : {"caf\xE9", "X-Ray"}) {
    EXPECT_FALSE(strict.IsValidWord(word)) << word;
    EXPECT_TRUE(lenient.IsValidWord(word)) << word;
  }
  // The first character must still be a letter: it selects the range.
  EXPECT_FALSE(lenient.IsValidWord("-ray"));
}

TEST(WordStoreTest, AWordLongerThan255LettersIsNeverFound) {
  TDic dic = MakeDic({"cat"}, true);
  EXPECT_TRUE(dic.IsValidWord("cat"));
  // The word has 3 + 256 = 259 letters, which cut down to one byte would be 3, the length of cat.
  // The store accepts any word, so plausibility does not turn it away first.
  EXPECT_FALSE(dic.IsValidWord("cat" + std::string(256, 'a')));
  EXPECT_EQ(dic.MaxLength, 0) << "the range before the lookups was kept";
}

}  // namespace
