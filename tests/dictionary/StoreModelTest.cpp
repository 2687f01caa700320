// Checks the word store against the literal model on random lists, ranges and lookups. A fixed
// seed keeps every run the same; each failure names the list and the step.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "DicBuilder.h"
#include "LiteralStoreModel.h"
#include "StoreModelState.h"
#include "zarnel/WordStore.h"
#include "zarnel/dictionary/UDict.h"

namespace {

using DictionaryTests::LiteralStoreModel;
using DictionaryTests::TestWord;

constexpr std::uint32_t Seed = 0x5A524E4C;
constexpr int SortedListCount = 400;
constexpr int BrokenListCount = 300;
constexpr int LargeListCount = 40;
constexpr int NearlySortedListCount = 40;
constexpr int CrowdedListCount = 12;
constexpr int SharedBeginningListCount = 12;
constexpr int StepsPerList = 40;
constexpr int StepsPerLargeList = 150;
constexpr std::int32_t Interval = UDict::TLookupIndex::CheckpointInterval;

class Random {
 public:
  explicit Random(std::uint32_t SeedValue) : Engine(SeedValue) {}
  int Below(int Bound) { return std::uniform_int_distribution<int>(0, Bound - 1)(Engine); }
  bool Percent(int Chance) { return Below(100) < Chance; }
  char Pick(std::string_view Chars) {
    return Chars[static_cast<std::size_t>(Below(int(Chars.size())))];
  }
  std::string Letters(std::string_view Chars, int MinLength, int MaxLength) {
    std::string s(static_cast<std::size_t>(MinLength + Below(MaxLength - MinLength + 1)), ' ');
    for (char& c : s) c = Pick(Chars);
    return s;
  }

 private:
  std::mt19937 Engine;
};

constexpr std::string_view Alphabet = "abcdefghijklmnopqrstuvwxyz";

// Words in ascending order, each with random attributes.
std::vector<TestWord> SortedWithAttributes(Random& R, std::vector<std::string> Words) {
  std::sort(Words.begin(), Words.end());
  std::vector<TestWord> result;
  for (std::string& word : Words)
    result.push_back({std::move(word), R.Percent(30), R.Percent(30), R.Percent(30)});
  return result;
}

// Sorted words over few letters, so that prefixes are shared; some longer than 15 letters with
// long common stems, some repeated.
std::vector<TestWord> RandomSortedWords(Random& R) {
  const std::string firstLetters = R.Letters(Alphabet, 1, 5);
  std::vector<std::string> stems;
  for (int i = 0; i < 3; ++i) stems.push_back(R.Letters("abc", 13, 18));

  std::vector<std::string> words;
  const int count = R.Percent(5) ? 0 : 1 + R.Below(60);
  for (int i = 0; i < count; ++i) {
    const int kind = R.Below(100);
    if (kind < 15 && !words.empty()) {
      words.push_back(words[static_cast<std::size_t>(R.Below(int(words.size())))]);
    } else if (kind < 40) {
      words.push_back(R.Pick(firstLetters) + stems[static_cast<std::size_t>(R.Below(3))] +
                      R.Letters("ab", 0, 4));
    } else {
      words.push_back(R.Pick(firstLetters) + R.Letters("abcde", 0, 6));
    }
  }
  return SortedWithAttributes(R, std::move(words));
}

// Sorted lists of many checkpoints: words of 1 to 30 letters under few first letters, families
// with shared beginnings longer than the 15 letters an entry can keep, and repeated long words.
std::vector<TestWord> RandomLargeSortedWords(Random& R) {
  const std::string firstLetters = R.Letters(Alphabet, 1, 4);
  std::vector<std::string> stems;
  for (int i = 0; i < 6; ++i) stems.push_back(R.Letters("ab", 14, 24));

  std::vector<std::string> words;
  const int count = 2 * Interval + R.Below(60 * Interval);
  for (int i = 0; i < count; ++i) {
    const int kind = R.Below(100);
    std::string word(1, R.Pick(firstLetters));
    if (kind < 10) {
      word += stems[std::size_t(R.Below(int(stems.size())))];  // 16 letters or more, repeated
    } else if (kind < 35) {
      word += stems[std::size_t(R.Below(int(stems.size())))].substr(0, std::size_t(R.Below(24))) +
              R.Letters("abc", 0, 5);
    } else {
      word += R.Letters("abcdefg", 0, R.Percent(20) ? 29 : 9);
    }
    words.push_back(std::move(word));
  }
  return SortedWithAttributes(R, std::move(words));
}

// Sorted lists of one or two letters with enough checkpoints for a table of their beginnings:
// words crowd under the first and last second and third letters, a few go on with non-letters.
std::vector<TestWord> RandomCrowdedLetterWords(Random& R) {
  const std::string firstLetters = R.Letters("abyz", 1, 2);
  std::vector<std::string> words;
  const int count = int(firstLetters.size()) * (70 * Interval + R.Below(20 * Interval));
  for (int i = 0; i < count; ++i) {
    std::string word(1, R.Pick(firstLetters));
    if (!R.Percent(3)) word += R.Percent(3) ? R.Pick("-{") : R.Pick("abyz");
    if (!R.Percent(5)) word += R.Percent(3) ? R.Pick("`{") : R.Pick("abyz");
    word += R.Letters("abz", 0, R.Percent(10) ? 20 : 4);
    words.push_back(std::move(word));
  }
  return SortedWithAttributes(R, std::move(words));
}

// Sorted lists whose words share their first eight letters and more, in runs longer than a
// checkpoint's block: keys equal over many checkpoints, and block starts whose entries keep more
// than the key's letters, so that decoding restarts further back.
std::vector<TestWord> RandomSharedBeginningWords(Random& R) {
  std::vector<std::string> stems;
  for (int i = 0; i < 3; ++i) stems.push_back(R.Pick("aky") + R.Letters("ab", 8, 13));
  std::vector<std::string> words;
  const int count = 4 * Interval + R.Below(40 * Interval);
  for (int i = 0; i < count; ++i) {
    std::string word = stems[std::size_t(R.Below(int(stems.size())))];
    word += R.Letters("abc", 0, R.Percent(20) ? 12 : 3);
    if (R.Percent(10)) word = word.substr(0, std::size_t(1 + R.Below(int(word.size()))));
    words.push_back(std::move(word));
  }
  return SortedWithAttributes(R, std::move(words));
}

// Sorted lists of families of words under a few eight-letter keys that differ only in their last
// letters: inside a family entries keep more than the key, so checkpoints do not restart, and
// where a family or the key changes inside a block, an entry that keeps the key's letters or fewer
// restarts in its place; sometimes the key changes before such an entry, sometimes none comes.
std::vector<TestWord> RandomInnerRestartWords(Random& R) {
  const std::string common = R.Pick("bmy") + R.Letters("ab", 5, 5);
  std::vector<std::string> keys;
  for (int i = 0; i < 3; ++i) keys.push_back(common + R.Letters("ab", 2, 2));
  std::vector<std::string> words;
  const int count = 4 * Interval + R.Below(40 * Interval);
  for (int i = 0; i < count; ++i) {
    std::string word = keys[std::size_t(R.Below(int(keys.size())))];
    if (R.Percent(5)) word.resize(std::size_t(R.Below(9)));
    word += R.Letters(R.Percent(70) ? "a" : "ab", 0, 1) + R.Letters("ab", 0, R.Percent(5) ? 20 : 5);
    if (!word.empty()) words.push_back(std::move(word));
  }
  return SortedWithAttributes(R, std::move(words));
}

// Sorted lists of words of hundreds of letters, about as long as the room in which a lookup
// begins to decode, some longer: the room grows while a walk goes on, and tails are longer than
// the fixed-size copy.
std::vector<TestWord> RandomLongWords(Random& R) {
  std::vector<std::string> words;
  const int count = 2 * Interval + R.Below(8 * Interval);
  for (int i = 0; i < count; ++i)
    words.push_back(R.Pick("akz") + R.Letters("ab", 1, 3) + R.Letters("ab", 220, 300));
  return SortedWithAttributes(R, std::move(words));
}

// A list of more entries than the size from which beginnings of three letters are tabled, crowded
// under the first and last letters, second and third letters.
std::vector<TestWord> ThreeLetterTableWords(Random& R) {
  std::vector<std::string> words;
  const auto count = static_cast<int>(UDict::TLookupIndex::ThreeLetterEntries) + R.Below(5000);
  for (int i = 0; i < count; ++i) {
    std::string word(1, R.Pick("abz"));
    if (!R.Percent(2)) word += R.Pick("abyz");
    if (!R.Percent(4)) word += R.Pick("abyz");
    word += R.Letters("abyz", 0, R.Percent(10) ? 16 : 5);
    words.push_back(std::move(word));
  }
  return SortedWithAttributes(R, std::move(words));
}

// Lookup candidates at the bounds of a table of beginnings: each first letter alone, and with one
// or two letters or neighbours of letters after it.
std::vector<std::string> BeginningWords(const std::vector<std::string>& Words) {
  std::vector<std::string> result;
  constexpr std::string_view Edges = "`abyz{";
  for (std::size_t i = 0; i < Words.size(); ++i) {
    if (i > 0 && Words[i - 1][0] == Words[i][0]) continue;
    const std::string letter = Words[i].substr(0, 1);
    result.push_back(letter);
    for (const char second : Edges) {
      result.push_back(letter + second);
      for (const char third : Edges) {
        result.push_back(letter + second + third);
        result.push_back(letter + second + third + "a");
      }
    }
  }
  return result;
}

// Lookup candidates that a checkpoint table makes special: the words around each checkpoint, the
// first and last word of each letter and words just before and after them.
std::vector<std::string> BoundaryWords(const std::vector<std::string>& Words) {
  std::vector<std::string> result;
  for (std::size_t i = 0; i < Words.size(); ++i) {
    const std::size_t offset = (i + 1) % Interval;
    const bool firstOfLetter = i == 0 || Words[i - 1][0] != Words[i][0];
    const bool lastOfLetter = i + 1 == Words.size() || Words[i + 1][0] != Words[i][0];
    if (offset <= 2 || offset == Interval - 1 || firstOfLetter || lastOfLetter) {
      result.push_back(Words[i]);
      std::string before = Words[i];
      before.back() = static_cast<char>(before.back() - 1);
      result.push_back(before);
      result.push_back(Words[i] + "a");
    }
    if (firstOfLetter) result.push_back(std::string(1, Words[i][0]));
    if (lastOfLetter) result.push_back(Words[i].substr(0, 1) + "zzz");
  }
  return result;
}

// A large sorted list with one fault, so that the store must leave its table aside.
std::vector<std::string> WithOneFault(Random& R, std::vector<std::string> Entries) {
  const auto at = std::size_t(R.Below(int(Entries.size())));
  switch (R.Below(6)) {
    case 0:
      Entries.insert(Entries.begin() + std::ptrdiff_t(at), "");
      break;
    case 1:  // two words out of order
      std::swap(Entries[at],
                Entries[std::min(at + 1 + std::size_t(R.Below(40)), Entries.size() - 1)]);
      break;
    case 2:  // a prefix-0 entry that starts no letter
      Entries.insert(Entries.begin() + std::ptrdiff_t(at), std::string("\x80") + R.Pick("-{~\xE9"));
      break;
    case 3:  // the first entry keeps letters of a word before it
      Entries.front().front() = static_cast<char>(Entries.front().front() | 0x03);
      break;
    case 4:  // a prefix count that empties a word
      Entries.insert(Entries.begin() + std::ptrdiff_t(at), std::string(1, '\x80'));
      break;
    default:  // a word that ends a letter's range early
      Entries.insert(Entries.begin() + std::ptrdiff_t(at), std::string("\x80") + R.Pick("abyz"));
      break;
  }
  return Entries;
}

// Entries of random bytes in no order: empty ones, prefix counts anywhere, non-letters.
std::vector<std::string> RandomBrokenEntries(Random& R) {
  std::vector<std::string> entries(static_cast<std::size_t>(R.Below(25)));
  for (std::string& entry : entries) {
    if (R.Percent(15)) continue;
    entry = R.Letters("abcxyzB{~\xE9\x01-", 1, 6);
    entry.front() = static_cast<char>(0x80 | R.Below(128));
  }
  return entries;
}

struct Pair {
  UDict::TDic Dic;
  LiteralStoreModel Model;
  std::vector<std::string> Words;  // candidates for lookups
};

void ExpectSameState(const Pair& P) {
  EXPECT_EQ(DictionaryTests::StateDifference(P.Dic, P.Model), "");
}

char RandomRangeLetter(Random& R) {
  const int kind = R.Below(10);
  if (kind < 7) return R.Pick(Alphabet);
  if (kind < 9) return R.Pick("ABCXYZ");
  return R.Pick("`{@1\xC9\xE9\xFF");
}

std::uint8_t RandomRangeLength(Random& R) {
  return static_cast<std::uint8_t>(R.Percent(10) ? 255 : R.Below(23));
}

std::string RandomLookupWord(Random& R, const std::vector<std::string>& Words) {
  std::string word = Words.empty() || R.Percent(20)
                         ? R.Letters("abcdexyz", 0, 8)
                         : Words[std::size_t(R.Below(int(Words.size())))];
  switch (R.Below(8)) {
    case 0:
      word += R.Pick("abz");
      break;
    case 1:
      if (!word.empty()) word.pop_back();
      break;
    case 2:
      if (!word.empty()) word[std::size_t(R.Below(int(word.size())))] = R.Pick("abz-1\xE9");
      break;
    case 3:
      for (char& c : word)
        if (R.Percent(50) && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      break;
    case 4:
      word += std::string(R.Percent(50) ? 256 : 40, 'a');
      break;
    default:
      break;
  }
  return word;
}

// Appends an entry to both lists; the index is then rebuilt, left to the next SetRange, or left
// stale, which the store must read as the plain scan does.
void AppendEntry(Random& R, Pair& P) {
  std::string entry = R.Letters("abcz-", 0, 4);
  entry.insert(entry.begin(), static_cast<char>(0x80 | R.Below(128)));
  P.Dic.WordList.Add(entry);
  P.Model.Entries.push_back(entry);
  switch (R.Below(3)) {
    case 0:
      P.Dic.BuildIndex();
      P.Model.BuildIndex();
      break;
    case 1:
      P.Dic.IndexDirty = P.Model.IndexDirty = true;
      break;
    default:
      break;
  }
  ExpectSameState(P);
}

// One random operation on both; results, outputs and the whole state must agree.
void RandomStep(Random& R, Pair& P) {
  if (R.Percent(2)) return AppendEntry(R, P);
  bool dicAttrs[3], modelAttrs[3];
  for (int i = 0; i < 3; ++i) dicAttrs[i] = modelAttrs[i] = R.Percent(50);
  std::string dicWord = "unset", modelWord = "unset";

  switch (R.Below(6)) {
    case 0: {
      const char first = RandomRangeLetter(R), last = RandomRangeLetter(R);
      const std::uint8_t minLength = RandomRangeLength(R), maxLength = RandomRangeLength(R);
      SCOPED_TRACE(testing::Message()
                   << "SetRange " << first << int(minLength) << last << int(maxLength));
      P.Dic.SetRange(first, minLength, last, maxLength);
      P.Model.SetRange(first, minLength, last, maxLength);
      ExpectSameState(P);
      return;
    }
    case 1:
    case 2: {
      const int calls = R.Percent(20) ? 1000 : 1 + R.Below(6);
      for (int i = 0; i < calls; ++i) {
        SCOPED_TRACE(testing::Message() << "GetNextWord call " << i);
        const bool found = P.Dic.GetNextWord(dicWord, dicAttrs[0], dicAttrs[1], dicAttrs[2]);
        ASSERT_EQ(found,
                  P.Model.GetNextWord(modelWord, modelAttrs[0], modelAttrs[1], modelAttrs[2]));
        ASSERT_EQ(dicWord, modelWord);
        ASSERT_TRUE(std::equal(dicAttrs, dicAttrs + 3, modelAttrs));
        ExpectSameState(P);
        if (!found) break;
      }
      return;
    }
    case 3:
    case 4: {
      const std::string word = RandomLookupWord(R, P.Words);
      SCOPED_TRACE("LookupWord " + word);
      EXPECT_EQ(P.Dic.LookupWord(word, dicAttrs[0], dicAttrs[1], dicAttrs[2]),
                P.Model.LookupWord(word, modelAttrs[0], modelAttrs[1], modelAttrs[2]));
      EXPECT_TRUE(std::equal(dicAttrs, dicAttrs + 3, modelAttrs));
      ExpectSameState(P);
      return;
    }
    default: {
      const std::string word = RandomLookupWord(R, P.Words);
      SCOPED_TRACE("IsValidWord " + word);
      EXPECT_EQ(P.Dic.IsPlausibleWord(word), P.Model.IsPlausibleWord(word));
      bool ignored[3];
      EXPECT_EQ(P.Dic.IsValidWord(word),
                P.Model.LookupWord(word, ignored[0], ignored[1], ignored[2]));
      ExpectSameState(P);
      return;
    }
  }
}

void RunAgainstModel(Random& R, const std::vector<std::string>& Entries,
                     const std::vector<std::string>& Words, int ListNumber,
                     int Steps = StepsPerList) {
  SCOPED_TRACE(testing::Message() << "list " << ListNumber << " of " << Entries.size()
                                  << " entries");
  const bool acceptAny = R.Percent(30);
  const bool indexNow = R.Percent(70);
  LiteralStoreModel model;
  model.Entries = Entries;
  model.AcceptAnyWord = acceptAny;
  Pair p{UDict::TDic(acceptAny), model, Words};
  DictionaryTests::LoadEntries(p.Dic, Entries, indexNow);
  if (indexNow) p.Model.BuildIndex();
  ExpectSameState(p);
  for (int step = 0; step < Steps && !testing::Test::HasFailure(); ++step) {
    SCOPED_TRACE(testing::Message() << "step " << step);
    RandomStep(R, p);
  }
}

std::vector<std::string> PlainWordsOf(const std::vector<TestWord>& Words) {
  std::vector<std::string> plain;
  for (const TestWord& w : Words) plain.push_back(w.Word);
  return plain;
}

// Lists from Make, looked up by their words and by the words at their blocks' and letters' bounds.
void RunSortedListsWithBoundaries(std::uint32_t SeedValue, int Lists,
                                  std::vector<TestWord> (*Make)(Random&)) {
  Random r(SeedValue);
  for (int list = 0; list < Lists && !testing::Test::HasFailure(); ++list) {
    const std::vector<TestWord> words = Make(r);
    std::vector<std::string> candidates = PlainWordsOf(words);
    const std::vector<std::string> boundaries = BoundaryWords(candidates);
    candidates.insert(candidates.end(), boundaries.begin(), boundaries.end());
    RunAgainstModel(r, DictionaryTests::EncodeInOrder(words), candidates, list, StepsPerLargeList);
  }
}

TEST(StoreModelTest, SortedListsBehaveAsTheLiteralModel) {
  Random r(Seed);
  for (int list = 0; list < SortedListCount && !HasFailure(); ++list) {
    const std::vector<TestWord> words = RandomSortedWords(r);
    RunAgainstModel(r, DictionaryTests::EncodeInOrder(words), PlainWordsOf(words), list);
  }
}

TEST(StoreModelTest, LargeSortedListsBehaveAsTheLiteralModel) {
  RunSortedListsWithBoundaries(Seed + 2, LargeListCount, RandomLargeSortedWords);
}

TEST(StoreModelTest, CrowdedLettersBehaveAsTheLiteralModel) {
  Random r(Seed + 4);
  for (int list = 0; list < CrowdedListCount && !HasFailure(); ++list) {
    const std::vector<TestWord> words = RandomCrowdedLetterWords(r);
    std::vector<std::string> candidates = PlainWordsOf(words);
    for (const auto& more : {BoundaryWords(candidates), BeginningWords(candidates)})
      candidates.insert(candidates.end(), more.begin(), more.end());
    RunAgainstModel(r, DictionaryTests::EncodeInOrder(words), candidates, list, StepsPerLargeList);
  }
}

TEST(StoreModelTest, LongSharedBeginningsBehaveAsTheLiteralModel) {
  RunSortedListsWithBoundaries(Seed + 6, SharedBeginningListCount, RandomSharedBeginningWords);
}

TEST(StoreModelTest, RestartsInsideBlocksBehaveAsTheLiteralModel) {
  RunSortedListsWithBoundaries(Seed + 9, SharedBeginningListCount, RandomInnerRestartWords);
}

TEST(StoreModelTest, LongWordsBehaveAsTheLiteralModel) {
  RunSortedListsWithBoundaries(Seed + 10, SharedBeginningListCount, RandomLongWords);
}

TEST(StoreModelTest, ListsAboveTheThreeLetterTableSizeBehaveAsTheLiteralModel) {
  Random r(Seed + 7);
  const std::vector<TestWord> words = ThreeLetterTableWords(r);
  std::vector<std::string> candidates = PlainWordsOf(words);
  for (const auto& more : {BoundaryWords(candidates), BeginningWords(candidates)})
    candidates.insert(candidates.end(), more.begin(), more.end());
  RunAgainstModel(r, DictionaryTests::EncodeInOrder(words), candidates, 0, 3 * StepsPerLargeList);
}

// The model comparisons above test the checkpoints only if lookups use them: a letter's are built
// by its first lookup after BuildIndex, and for that letter alone.
TEST(StoreModelTest, ALookupBuildsTheCheckpointsOfItsLetterOnly) {
  Random r(Seed + 5);
  std::vector<TestWord> words = RandomLargeSortedWords(r);
  words.push_back({"aa"});
  words.push_back({"zz"});
  std::sort(words.begin(), words.end(),
            [](const TestWord& A, const TestWord& B) { return A.Word < B.Word; });
  UDict::TDic dic(false);
  DictionaryTests::LoadEntries(dic, DictionaryTests::EncodeInOrder(words));
  const auto covers = [&dic](char Letter) {
    return dic.LookupIndex.Covers(dic.WordList, dic.LetterIndex, Letter);
  };
  EXPECT_FALSE(covers('a'));
  EXPECT_TRUE(dic.IsValidWord("aa"));
  EXPECT_TRUE(covers('a'));
  EXPECT_FALSE(covers('z'));
  dic.BuildIndex();
  EXPECT_FALSE(covers('a'));
  EXPECT_TRUE(dic.IsValidWord("zz"));
  EXPECT_TRUE(covers('z'));
  dic.WordList.Add("\x80zzz");
  EXPECT_FALSE(covers('z'));
}

TEST(StoreModelTest, LargeListsWithOneFaultBehaveAsTheLiteralModel) {
  Random r(Seed + 3);
  for (int list = 0; list < NearlySortedListCount && !HasFailure(); ++list) {
    const std::vector<TestWord> words = RandomLargeSortedWords(r);
    const std::vector<std::string> plain = PlainWordsOf(words);
    RunAgainstModel(r, WithOneFault(r, DictionaryTests::EncodeInOrder(words)), BoundaryWords(plain),
                    list, StepsPerLargeList);
  }
}

// The word of any entry, decoded from where its letter begins, is the one that decoding the whole
// list in order gives it, as the enumeration does (an empty entry leaving the empty word).
TEST(StoreModelTest, AnEntrysWordFromItsLetterIsThatOfTheWholeList) {
  Random r(Seed + 8);
  for (int list = 0; list < 200 && !HasFailure(); ++list) {
    const std::vector<std::string> entries =
        list % 2 == 0 ? DictionaryTests::EncodeInOrder(RandomSortedWords(r))
                      : RandomBrokenEntries(r);
    UDict::TDic dic(false);
    DictionaryTests::LoadEntries(dic, entries);
    std::string word;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      bool a = false, b = false, c = false;
      UDict::DecodeEntry(std::string(word), entries[i], word, a, b, c);
      if (i < static_cast<std::size_t>(dic.LetterIndex[0])) continue;  // never enumerated
      EXPECT_EQ(dic.LookupIndex.WordAt(dic.WordList, i), word) << "list " << list << " entry " << i;
    }
  }
}

TEST(StoreModelTest, BrokenListsBehaveAsTheLiteralModel) {
  Random r(Seed + 1);
  for (int list = 0; list < BrokenListCount && !HasFailure(); ++list) {
    const std::vector<std::string> entries = RandomBrokenEntries(r);
    std::vector<std::string> words;
    for (const std::string& entry : entries)
      if (entry.size() > 1) words.push_back(entry.substr(1));
    RunAgainstModel(r, entries, words, list);
  }
}

// A word store of a list read as the game reads it answers each word as the game's lookup does,
// with the same attributes, for lists that break the rules anywhere or in one place.
TEST(StoreModelTest, AStoreReadAsTheGameReadsAListFindsWhatTheGameFinds) {
  Random r(Seed + 9);
  for (int list = 0; list < BrokenListCount + NearlySortedListCount && !HasFailure(); ++list) {
    std::vector<std::string> entries;
    std::vector<std::string> candidates;
    if (list < BrokenListCount) {
      entries = RandomBrokenEntries(r);
      for (const std::string& entry : entries)
        if (entry.size() > 1) candidates.push_back(entry.substr(1));
    } else {
      const std::vector<TestWord> words = RandomLargeSortedWords(r);
      entries = WithOneFault(r, DictionaryTests::EncodeInOrder(words));
      candidates = BoundaryWords(PlainWordsOf(words));
    }
    UDict::TDic dic(false);
    DictionaryTests::LoadEntries(dic, entries);
    // Every word the game's enumeration gives, of any letter and length, is asked too.
    dic.SetRange('a', 1, 'z', 255);
    std::string word;
    bool a = false, b = false, c = false;
    while (dic.GetNextWord(word, a, b, c)) candidates.push_back(word);
    std::string text;
    for (const std::string& entry : entries) text += entry + "\n";
    if (text.empty() || (static_cast<unsigned char>(text.front()) & 0x80) == 0) continue;
    const Zarnel::TWordStore store =
        Zarnel::TWordStore::FromBytes(std::as_bytes(std::span(text.data(), text.size())),
                                      Zarnel::TWordStore::TLoadMode::AsTheGame);
    for (int extra = 0; extra < StepsPerList; ++extra)
      candidates.push_back(RandomLookupWord(r, candidates));
    for (const std::string& sought : candidates) {
      const bool found = dic.LookupWord(sought, a, b, c);
      const std::optional<Zarnel::TWordAttributes> attributes = store.Find(sought);
      ASSERT_EQ(attributes.has_value(), found) << "list " << list << ": " << sought;
      if (found) {
        EXPECT_EQ(*attributes, (Zarnel::TWordAttributes{a, b, c})) << sought;
      }
    }
  }
}

}  // namespace
