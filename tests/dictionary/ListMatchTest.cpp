// The search of a pattern in a list's bytes where they lie against the store's Match on the list
// loaded whole: on random sorted lists with every kind of line end, cut into any number of parts
// read in any order, it finds the same words in the same order; where an entry breaks a rule,
// anywhere and across a cut too, it gives no answer, so that the caller loads the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "DicBuilder.h"
#include "zarnel/WordStore.h"
#include "zarnel/dictionary/ListMatch.h"

namespace {

using DictionaryTests::TestWord;

// What the whole load's Match finds, a word a line; none where the load refuses the list.
std::optional<std::string> LoadedMatch(const std::string& Text, const std::string& Pattern) {
  try {
    const auto store = Zarnel::TWordStore::FromBytes(std::as_bytes(std::span(Text)));
    std::string found;
    for (const auto word : store.Match(Pattern)) (found += word) += '\n';
    return found;
  } catch (const Zarnel::EWordStoreError&) {
    return std::nullopt;
  }
}

// The parts read last first, as threads may finish them.
std::optional<std::string> ReadMatch(const std::string& Text, const std::string& Pattern,
                                     std::size_t Parts) {
  UDict::TListMatch match(Text, Pattern, Parts);
  for (std::size_t part = match.Parts(); part-- > 0;) match.Read(part);
  return std::move(match).Found();
}

// Sorted words of a few letters, some sharing stems longer than an entry keeps, some repeated.
std::vector<std::string> RandomSortedWords(std::mt19937& Random, std::size_t Count) {
  const auto below = [&](std::size_t Bound) {
    return std::uniform_int_distribution<std::size_t>(0, Bound - 1)(Random);
  };
  const std::string letters = "abcdz";
  const auto run = [&](std::size_t Length) {
    std::string text;
    for (std::size_t k = 0; k < Length; ++k) text += letters[below(letters.size())];
    return text;
  };
  const std::string stem = run(17);
  std::vector<std::string> words;
  for (std::size_t i = 0; i < Count; ++i) {
    if (!words.empty() && below(8) == 0)
      words.push_back(words[below(words.size())]);
    else if (below(4) == 0)
      words.push_back(run(1) + stem + run(below(3)));
    else
      words.push_back(run(1 + below(6)));
  }
  std::ranges::sort(words);
  return words;
}

std::string Encoded(const std::vector<std::string>& Words, std::string_view LineEnd,
                    bool LastEnded = true) {
  std::vector<TestWord> attributed;
  for (std::size_t i = 0; i < Words.size(); ++i) attributed.push_back({Words[i], i % 3 == 0});
  std::string text;
  for (const std::string& entry : DictionaryTests::EncodeInOrder(attributed))
    (text += entry) += LineEnd;
  if (!LastEnded) text.resize(text.size() - LineEnd.size());
  return text;
}

const std::vector<std::string> Patterns = {"*",     "a*",    "*a",    "?b*",  "[ab]*e", "*ab?",
                                           "??",    "*b*a*", "[^z]*", "D?*C", "*z?z*z", "???",
                                           "*aaaa", "b",     "z*",    "",     "*[cd]"};

TEST(ListMatch, FindsWhatTheWholeLoadFindsInAnyNumberOfPartsWhateverTheLineEnds) {
  std::mt19937 random(27);
  for (int list = 0; list < 12; ++list) {
    const std::vector<std::string> words = RandomSortedWords(random, 40 + 60 * list);
    for (const std::string_view lineEnd : {"\n", "\r\n", "\r"}) {
      for (const bool lastEnded : {true, false}) {
        const std::string text = Encoded(words, lineEnd, lastEnded);
        for (const std::string& pattern : Patterns) {
          const std::optional<std::string> loaded = LoadedMatch(text, pattern);
          ASSERT_TRUE(loaded) << "a sound list";
          for (const std::size_t parts : {1, 2, 3, 5, 64})
            EXPECT_EQ(ReadMatch(text, pattern, parts), loaded)
                << "list " << list << ", pattern \"" << pattern << "\", " << parts
                << " parts, line ends " << lineEnd.size();
        }
      }
    }
  }
}

// In a large list the cut nearest a part's share lies far from it, before it or after it.
TEST(ListMatch, FindsWhatTheWholeLoadFindsInALargeListCutFarFromItsShares) {
  std::mt19937 random(3);
  const std::string text = Encoded(RandomSortedWords(random, 15000), "\r\n");
  for (const std::string pattern : {"*", "*a?", "[bd]*"}) {
    const std::optional<std::string> loaded = LoadedMatch(text, pattern);
    ASSERT_TRUE(loaded);
    for (const std::size_t parts : {2, 3, 4, 6, 9, 64})
      EXPECT_EQ(ReadMatch(text, pattern, parts), loaded) << pattern << ", " << parts << " parts";
  }
}

// Letters that keep nothing cut the list: a letter out of order is met only where two parts join.
TEST(ListMatch, RefusesALetterOutOfOrderWhereverTheCutsFall) {
  const std::vector<std::string> words = {"aa", "ab", "abc", "ca",  "cab", "cb", "ba",
                                          "bb", "bz", "da",  "dab", "dba", "dz", "zz"};
  for (const std::string_view lineEnd : {"\n", "\r\n"}) {
    const std::string text = Encoded(words, lineEnd);
    ASSERT_FALSE(LoadedMatch(text, "*"));
    for (std::size_t parts = 1; parts <= 40; ++parts)
      EXPECT_FALSE(ReadMatch(text, "*", parts)) << parts << " parts";
  }
}

// Any one byte changed, anywhere: an answer is the whole load's, and a list the load refuses has
// none.
TEST(ListMatch, AnswersOnlyAsTheWholeLoadDoesWhateverByteIsChanged) {
  std::mt19937 random(5);
  const std::string sound = Encoded(RandomSortedWords(random, 300), "\r\n");
  std::uniform_int_distribution<std::size_t> at(0, sound.size() - 1);
  std::uniform_int_distribution<int> byte(0, 255);
  const std::string interesting = std::string(
      "\r\n\0\x80\x81\x8f\x90"
      "azA{`",
      12);
  int refused = 0;
  for (int round = 0; round < 600; ++round) {
    std::string text = sound;
    const char changed = round % 2 == 0 ? static_cast<char>(byte(random))
                                        : interesting[round / 2 % interesting.size()];
    text[at(random)] = changed;
    const std::optional<std::string> loaded = LoadedMatch(text, "*");
    for (const std::size_t parts : {1, 4, 64}) {
      const std::optional<std::string> read = ReadMatch(text, "*", parts);
      if (read) {
        EXPECT_EQ(read, loaded) << "round " << round << ", " << parts << " parts";
      } else if (!loaded) {
        ++refused;
      }
      if (!loaded) {
        EXPECT_FALSE(read) << "round " << round << ", " << parts << " parts";
      }
    }
  }
  EXPECT_GT(refused, 0) << "some changes break the rules";
}

TEST(ListMatch, LeavesPlainTextToTheLoadAndRefusesABadPatternFirst) {
  EXPECT_FALSE(ReadMatch("cat\ndog\n", "*", 4));
  EXPECT_FALSE(ReadMatch("", "*", 1));
  EXPECT_THROW(UDict::TListMatch("cat\n", "c[at", 1), Zarnel::EPatternError);
  EXPECT_THROW(UDict::TListMatch("\x80"
                                 "cat\n",
                                 "c1", 1),
               Zarnel::EPatternError);
}

}  // namespace
