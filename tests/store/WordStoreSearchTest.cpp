// The word store's searches against a reference that tests every word of the list itself: a
// regular expression for patterns, sorted letters with every filling of the blanks for anagrams
// and racks.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "StoreFixtures.h"
#include "zarnel/WordStore.h"

namespace {

using Zarnel::EPatternError;
using Zarnel::TWordStore;

// Checks TWordStore by putting one question to the store and to a slow reference, then comparing
// the two answers word by word and in order. Collect copies a search's range into strings, while
// MatchingWords, WordsOfRacks and WordsMadeOf filter the whole list and keep its order, so that
// list must stand in the order in which the store gives its words. Random patterns and racks come
// from generators with fixed seeds and join hand-picked edge cases. Other tests cover refused
// input, the lifetime of ranges, prefixes and the round trip through text.
std::vector<std::string> Collect(const Zarnel::TSearchRange& Range) {
  std::vector<std::string> words;
  for (const auto word : Range) words.emplace_back(word);
  return words;
}

// The pattern as an ECMAScript expression over lower-case words.
std::regex RegexOf(const std::string& Pattern) {
  std::string expression;
  // Only `?` and `*` need translating, since both are quantifiers in ECMAScript. Classes pass
  // through letter by letter, as brackets, `^` and `-` mean the same there: "A?*B" becomes
  // "a[a-z][a-z]*b" and "[mM]*" becomes "[mm][a-z]*".
  for (const char letter : Pattern) {
    if (letter == '?')
      expression += "[a-z]";
    else if (letter == '*')
      expression += "[a-z]*";
    else
      expression += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  }
  return std::regex(expression);
}

std::vector<std::string> MatchingWords(const std::vector<std::string>& Words,
                                       const std::string& Pattern) {
  const std::regex expression = RegexOf(Pattern);
  std::vector<std::string> found;
  // regex_match accepts a word only when the expression covers all of it, so "a?" finds two-letter
  // words and not longer ones that begin with a.
  for (const std::string& word : Words)
    if (std::regex_match(word, expression)) found.push_back(word);
  return found;
}

// Every rack that the blanks of Letters can stand for, each sorted.
std::vector<std::string> Fillings(const std::string& Letters) {
  // One empty rack to start from: with no racks the loops below would have nothing to lengthen,
  // and empty Letters would give no rack instead of the empty one.
  std::vector<std::string> racks = {""};
  for (const char letter : Letters) {
    std::vector<std::string> longer;
    for (const std::string& rack : racks) {
      if (letter != '?') {
        longer.push_back(rack +
                         static_cast<char>(std::tolower(static_cast<unsigned char>(letter))));
        continue;
      }
      for (char any = 'a'; any <= 'z'; ++any) longer.push_back(rack + any);
    }
    racks = std::move(longer);
  }
  // Sorting comes last, once the racks are complete. Both the comparison with a word's sorted
  // letters and std::includes in WordsOfRacks need it. Different fillings may then be equal, as
  // "ab" and "ba" are, which any_of does not mind.
  for (std::string& rack : racks) std::ranges::sort(rack);
  return racks;
}

// The words whose sorted letters equal (Whole) or lie within (not Whole) one filling.
std::vector<std::string> WordsOfRacks(const std::vector<std::string>& Words,
                                      const std::string& Letters, bool Whole) {
  const std::vector<std::string> racks = Fillings(Letters);
  std::vector<std::string> found;
  for (const std::string& word : Words) {
    std::string sorted = word;
    std::ranges::sort(sorted);
    // std::includes counts repeats: the rack "aet" holds "at" but not "tt". A word is added once,
    // however many fillings make it.
    const bool made = std::ranges::any_of(racks, [&](const std::string& Rack) {
      return Whole ? Rack == sorted : std::ranges::includes(Rack, sorted);
    });
    if (made) found.push_back(word);
  }
  return found;
}

class WordStoreSearches : public testing::Test {
 protected:
  const std::vector<std::string> Words = StoreTests::WordsOf(StoreTests::RandomWords(3000, 11));
  // Members are initialised in the order they are declared, so Words must stay above Store, which
  // is built from it.
  const TWordStore Store = TWordStore::FromWords(Words);

  // A pattern made from a listed word: some letters become `?` or a class, runs become `*`, and
  // the case of some is changed.
  std::string PatternFrom(std::mt19937& Random) const {
    const std::string& word = Words[Random() % Words.size()];
    std::string pattern;
    for (std::size_t at = 0; at < word.size(); ++at) {
      // Four of the nine draws, 5 to 8, keep the letter as it is, so that most patterns still hold
      // enough plain letters to be selective.
      switch (Random() % 9) {
        case 0:
          pattern += '?';
          break;
        case 1:
          pattern += '*';
          // The star replaces this letter and up to two more, as the loop's own step passes the
          // first. In "stare" at place 1 a draw of 2 moves to place 3, then 4, and gives "s*e".
          // Running past the end just ends the loop.
          at += Random() % 3;
          break;
        case 2:
          // The class holds the word's own letter, so the pattern still matches the word here. The
          // std::string is needed because a literal plus a char would move a pointer.
          pattern += std::string("[") + word[at] + static_cast<char>('a' + Random() % 26) + "]";
          break;
        case 3:
          // The excluded letter may be the word's own, so a pattern need not match the word it was
          // made from.
          pattern += "[^" + std::string(1, static_cast<char>('a' + Random() % 26)) + "]";
          break;
        case 4:
          pattern += static_cast<char>(std::toupper(static_cast<unsigned char>(word[at])));
          break;
        default:
          pattern += word[at];
      }
    }
    return pattern;
  }
};

TEST_F(WordStoreSearches, MatchFindsWhatTheExpressionFindsInEveryWord) {
  const std::vector<std::string> patterns = {
      "?",     "??",        "???",     "*",       "**",      "a*",
      "*a",    "*a*",       "a?",      "?a",      "ab*",     "A?*B",
      "*q*z*", "[abc]*",    "[a-c]??", "*[x-z]",  "[^a-y]*", "[^aeiou]?*",
      "c?t",   "zz*",       "z*z",     "?*?*?*?", "*??",     "[mM]*[Aa]",
      "[a-z]", "[b-bd-d]*", "*ing",    "re*",     "x",       "?????????????????????*"};
  std::mt19937 random(5);
  std::vector<std::string> all = patterns;
  for (int i = 0; i < 200; ++i) all.push_back(PatternFrom(random));
  for (const std::string& pattern : all)
    EXPECT_EQ(Collect(Store.Match(pattern)), MatchingWords(Words, pattern)) << pattern;
}

TEST_F(WordStoreSearches, MatchOfAListedWordGivesItAloneInAnyCase) {
  for (std::size_t i = 0; i < Words.size(); i += 97) {
    std::string upper = Words[i];
    // This shift is right only for lower-case ASCII letters, so it relies on the listed words
    // being lower-case.
    for (char& letter : upper) letter = static_cast<char>(letter - 'a' + 'A');
    EXPECT_EQ(Collect(Store.Match(upper)), std::vector<std::string>{Words[i]}) << upper;
  }
}

TEST(WordStoreSearch, SmallListAnswers) {
  // The words are given out of order, while the answers below are expected in alphabetical order.
  const TWordStore store = TWordStore::FromWords(std::vector<std::string>{
      "area", "arena", "aster", "cat", "rates", "stare", "tears", "station", "nation"});
  struct TCase {
    std::string Pattern;
    std::vector<std::string> Words;
  };
  const std::vector<TCase> cases = {
      {"a?e?", {"area"}},
      {"*tion", {"nation", "station"}},
      {"s??r*", {"stare"}},
      {"", {}},
      {"*", {"area", "arena", "aster", "cat", "nation", "rates", "stare", "station", "tears"}},
      {"[st]*[^s]", {"stare", "station"}},
      {"?A?", {"cat"}},
  };
  for (const TCase& one : cases)
    EXPECT_EQ(Collect(store.Match(one.Pattern)), one.Words) << one.Pattern;
  EXPECT_EQ(Collect(store.Anagrams("STARE")),
            (std::vector<std::string>{"aster", "rates", "stare", "tears"}));
  // The blank may stay unused: "cat" takes only three of the four letters.
  EXPECT_EQ(Collect(store.FromRack("tac?", 3)), (std::vector<std::string>{"cat"}));
  EXPECT_TRUE(Collect(TWordStore().Match("*")).empty());
}

TEST(WordStoreSearch, BadPatternsAreRefusedNamingThePosition) {
  struct TCase {
    std::string Pattern;
    // Counted from 0, while the message counts from 1: for "ca1" the position is 2 and the text
    // says "position 3".
    std::size_t Position;
    std::string Says;
  };
  const std::vector<TCase> cases = {
      {"ca1", 2, "position 3 holds '1', which is no letter, '?', '*' or '['"},
      {"a b", 1, "position 2 holds ' '"},
      {std::string("ca\xE9t"), 2, "position 3 holds 0xE9"},
      {"ab[cd", 2, "the [ at position 3 is not closed"},
      {"[", 0, "the [ at position 1 is not closed"},
      {"a[]", 1, "the class at position 2 holds no letter"},
      {"[^a-z]", 0, "the class at position 1 holds no letter"},
      {"x[e-a]", 2, "the range at position 3 runs backwards"},
      {"[a1]", 2, "position 3 holds '1', which is no letter"},
      {"[a-]", 2, "position 3 holds '-'"},
      {"]", 0, "position 1 holds ']'"},
  };
  const TWordStore store = TWordStore::FromWords(std::vector<std::string>{"cat"});
  for (const TCase& one : cases) {
    // The result is thrown away unread, so the refusal has to come from the call itself and not
    // from a later walk over the range.
    try {
      (void)store.Match(one.Pattern);
      ADD_FAILURE() << one.Pattern << " was taken";
    } catch (const EPatternError& Error) {
      EXPECT_EQ(Error.Position(), one.Position) << one.Pattern;
      EXPECT_NE(std::string(Error.what()).find(one.Says), std::string::npos) << Error.what();
      // rfind from place 0 can match only at the very start, so this checks that the message
      // begins with the pattern quoted in full.
      EXPECT_EQ(std::string(Error.what()).rfind("Bad pattern \"" + one.Pattern + "\": ", 0), 0U);
    }
  }
}

TEST(WordStoreSearch, BadLettersAreRefusedNamingThePosition) {
  // An empty store, so the letters must be judged even when there is no word to search.
  const TWordStore store;
  for (const std::string letters : {"ab*", "ab ", "1"}) {
    for (const bool rack : {false, true}) {
      try {
        (void)(rack ? store.FromRack(letters) : store.Anagrams(letters));
        ADD_FAILURE() << letters << " was taken";
      } catch (const EPatternError& Error) {
        // The wrong byte is the last one in each case: for "ab*" the position is 2 and the message
        // names position 3.
        EXPECT_EQ(Error.Position(), letters.size() - 1) << letters;
        EXPECT_NE(std::string(Error.what()).find("position " + std::to_string(letters.size())),
                  std::string::npos)
            << Error.what();
      }
    }
  }
}

TEST_F(WordStoreSearches, AnagramsAndRacksAgreeWithSortedLetters) {
  std::mt19937 random(8);
  std::vector<std::string> racks = {"", "a", "?", "??", "e?t", "stare", "AEINRST", "zzz?"};
  for (int i = 0; i < 40; ++i) {
    // At most eight letters and, below, one blank keep the fillings to 26 a rack.
    std::string letters = Words[random() % Words.size()].substr(0, 8);
    std::shuffle(letters.begin(), letters.end(), random);
    // The modulo needs at least one letter, so no listed word may be empty.
    if (i % 2 == 1) letters[random() % letters.size()] = '?';
    if (i % 5 == 2) letters += static_cast<char>('A' + random() % 26);
    racks.push_back(letters);
  }
  for (const std::string& letters : racks) {
    EXPECT_EQ(Collect(Store.Anagrams(letters)), WordsOfRacks(Words, letters, true)) << letters;
    const std::vector<std::string> made = WordsOfRacks(Words, letters, false);
    for (const std::size_t minimum : {0U, 1U, 3U}) {
      std::vector<std::string> longEnough;
      std::ranges::copy_if(made, std::back_inserter(longEnough),
                           [&](const std::string& Word) { return Word.size() >= minimum; });
      EXPECT_EQ(Collect(Store.FromRack(letters, minimum)), longEnough)
          << letters << " from " << minimum;
    }
  }
}

// A list rich in anagrams: words, each with some of its letters reordered and some left out.
std::vector<std::string> AnagramRichWords(std::size_t Count, std::uint32_t Seed) {
  std::mt19937 random(Seed);
  const std::vector<std::string> base = StoreTests::WordsOf(StoreTests::RandomWords(Count, Seed));
  // The set drops words that a shuffle makes twice and leaves the rest sorted, as the comparisons
  // with the store's answers need.
  std::set<std::string> words(base.begin(), base.end());
  for (const std::string& word : base) {
    std::string reordered = word;
    for (int kind = 0; kind < 3; ++kind) {
      std::shuffle(reordered.begin(), reordered.end(), random);
      words.insert(reordered);
      // After a shuffle the first letter is an arbitrary one, so dropping it leaves out a random
      // letter: "eat" also gives "at". One-letter words are passed over, as they would leave an
      // empty word.
      if (reordered.size() > 1) words.insert(reordered.substr(1));
    }
  }
  return {words.begin(), words.end()};
}

// The words made of Letters (each letter at most as often, a `?` any letter), every word
// checked by counting: of exactly as many letters when Whole.
std::vector<std::string> WordsMadeOf(const std::vector<std::string>& Words,
                                     const std::string& Letters, bool Whole) {
  // Counting takes the same time for any number of blanks, where Fillings would grow 26-fold with
  // each. Letters may hold only ASCII letters and `?`, as any other byte would index outside the
  // array.
  std::array<int, 26> held{};
  int blanks = 0;
  for (const char letter : Letters)
    letter == '?' ? ++blanks : ++held[static_cast<std::size_t>((letter | 0x20) - 'a')];
  std::vector<std::string> found;
  for (const std::string& word : Words) {
    if (Whole ? word.size() != Letters.size() : word.size() > Letters.size()) continue;
    std::array<int, 26> left = held;
    int missing = 0;
    // Each letter taken beyond those held brings its count below zero and needs a blank. With
    // "Tea?" the word "teat" takes its second t from a count of 0, so one is missing and the one
    // blank covers it.
    for (const char letter : word) missing += --left[static_cast<std::size_t>(letter - 'a')] < 0;
    if (missing <= blanks) found.push_back(word);
  }
  return found;
}

// The index of words by their letters answers small racks, a walk over the words large ones and
// those of many blanks: both against every word checked, on a list where most words have
// anagrams.
TEST(WordStoreSearch, AnagramsAndRacksAgreeOnAListOfManyAnagrams) {
  const std::vector<std::string> words = AnagramRichWords(2000, 21);
  const TWordStore store = TWordStore::FromWords(words);
  std::mt19937 random(4);
  std::vector<std::string> racks = {"??", "???", "a?b", "zz", "eeee", "??????????", "Tea?"};
  for (int i = 0; i < 60; ++i) {
    std::string letters = words[random() % words.size()].substr(0, 3 + i % 8);
    std::shuffle(letters.begin(), letters.end(), random);
    // The same place may be drawn twice, so i % 4 is the largest number of blanks and not the
    // exact one.
    for (int blank = 0; blank < i % 4 && blank < static_cast<int>(letters.size()); ++blank)
      letters[random() % letters.size()] = '?';
    racks.push_back(letters);
  }
  for (const std::string& letters : racks) {
    EXPECT_EQ(Collect(store.Anagrams(letters)), WordsMadeOf(words, letters, true)) << letters;
    const std::vector<std::string> made = WordsMadeOf(words, letters, false);
    // No rack here has 40 letters, so the last minimum must give an empty answer.
    for (const std::size_t minimum : {1U, 4U, 40U}) {
      std::vector<std::string> longEnough;
      std::ranges::copy_if(made, std::back_inserter(longEnough),
                           [&](const std::string& Word) { return Word.size() >= minimum; });
      EXPECT_EQ(Collect(store.FromRack(letters, minimum)), longEnough)
          << letters << " from " << minimum;
    }
  }
}

// The index's words view the store: a search's range stays valid after the search's store
// object is gone while a copy holds the words, and the memory the index takes is counted.
TEST(WordStoreSearch, IndexedSearchesOutliveTheStoreObjectThatMadeThem) {
  const std::vector<std::string> words = {"aster", "rates", "stare", "tears", "tea", "eat", "at"};
  // Held by pointer so that the store object can be destroyed in the middle of the test.
  auto store = std::make_unique<TWordStore>(TWordStore::FromWords(words));
  const TWordStore copy = *store;
  // Taken before the first anagram or rack search, since that search makes the index whose memory
  // is to show.
  const std::size_t before = store->MemoryUsed();
  const Zarnel::TSearchRange anagrams = store->Anagrams("StaRe");
  const Zarnel::TSearchRange rack = store->FromRack("tea", 2);
  EXPECT_GT(store->MemoryUsed(), before);
  store.reset();
  EXPECT_EQ(Collect(anagrams), (std::vector<std::string>{"aster", "rates", "stare", "tears"}));
  EXPECT_EQ(Collect(rack), (std::vector<std::string>{"at", "eat", "tea"}));
  auto it = rack.begin();
  // The old position must stay usable after `it` has moved on: it still reads "at" and has all
  // three words ahead.
  const auto first = it++;
  EXPECT_EQ(*first, "at");
  EXPECT_EQ(std::ranges::distance(first, rack.end()), 3);
  EXPECT_TRUE(copy.Anagrams("xyz").empty());
}

TEST_F(WordStoreSearches, SearchesAreForwardRanges) {
  static_assert(std::ranges::forward_range<Zarnel::TSearchRange>);
  const Zarnel::TSearchRange range = Store.Match("a*");
  const auto second = std::ranges::next(range.begin());
  auto again = range.begin();
  EXPECT_EQ(++again, second);
  EXPECT_EQ(static_cast<std::size_t>(std::ranges::distance(range)),
            MatchingWords(Words, "a*").size());
  EXPECT_TRUE(Zarnel::TSearchRange().empty());
}

}  // namespace

namespace {

TEST_F(WordStoreSearches, PrefixesAndCountsAgreeWithEveryWord) {
  for (std::size_t i = 0; i < Words.size(); i += 37) {
    // The added letters make the word longer than the listed one, so that one must be found as a
    // proper prefix.
    const std::string word = Words[i] + "xq";
    std::vector<std::string> expected;
    for (const std::string& other : Words)
      if (word.starts_with(other)) expected.push_back(other);
    // Prefixes of one word all differ in length, so sorting by size leaves just one possible
    // order.
    std::ranges::sort(expected, {}, &std::string::size);
    EXPECT_EQ(Store.Prefixes(word), expected) << word;
    for (const std::size_t length : {0UL, 1UL, 2UL, word.size()}) {
      const std::string prefix = word.substr(0, length);
      EXPECT_EQ(Store.CountWithPrefix(prefix),
                static_cast<std::size_t>(std::ranges::count_if(
                    Words, [&](const std::string& other) { return other.starts_with(prefix); })))
          << prefix;
    }
  }
  // A byte that is no letter gives a count of zero here, where Match would throw.
  EXPECT_EQ(Store.CountWithPrefix("Q1"), 0U);
  EXPECT_EQ(TWordStore().CountWithPrefix(""), 0U);
}

TEST(WordStoreText, BothFormsMakeTheSameStoreAgain) {
  const std::vector<StoreTests::TWordWithAttributes> words = StoreTests::RandomWords(500, 3);
  const TWordStore store = TWordStore::FromText(StoreTests::EncodedText(words));
  for (const auto form : {TWordStore::TForm::Encoded, TWordStore::TForm::PlainText}) {
    const TWordStore again = TWordStore::FromText(store.Text(form));
    // Equal sizes together with every word found below show that nothing was lost or added.
    ASSERT_EQ(again.Size(), store.Size());
    for (const auto& word : words) {
      const auto attributes = again.Find(word.Word);
      ASSERT_TRUE(attributes) << word.Word;
      // Plain text carries no attributes, so a word with A set is expected to come back with all
      // three false.
      const bool kept = form == TWordStore::TForm::Encoded;
      EXPECT_EQ(*attributes,
                (Zarnel::TWordAttributes{word.A && kept, word.B && kept, word.C && kept}))
          << word.Word;
    }
  }
  EXPECT_EQ(
      TWordStore::FromWords(std::vector<std::string>{"b", "a"}).Text(TWordStore::TForm::PlainText),
      "a\r\nb\r\n");
}

}  // namespace
