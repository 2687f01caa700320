// One word store asked from eight threads at once; under ThreadSanitizer (the tsan build of these
// tests) any write that a const member made would show as a race.
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "StoreFixtures.h"
#include "zarnel/WordStore.h"
#include "zarnel/dictionary/ListMatch.h"

namespace {

using Zarnel::TWordStore;

TEST(WordStoreThreads, EightThreadsLookUpAndWalkOneStoreAtOnce) {
  const std::vector<std::string> words = StoreTests::WordsOf(StoreTests::RandomWords(20000, 5));
  const TWordStore store = TWordStore::FromWords(words);
  const std::vector<std::string> prefixes = {"a", "ab", "m", "qu", "st", "z", "zz"};
  // What one thread finds, asked before any other runs.
  std::vector<std::size_t> prefixCounts;
  for (const std::string& prefix : prefixes)
    prefixCounts.push_back(
        static_cast<std::size_t>(std::ranges::distance(store.WithPrefix(prefix))));

  std::atomic<std::size_t> wrong{0};
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      // Each thread starts elsewhere in the list, so that they meet in the index at any point.
      for (std::size_t n = 0; n < words.size(); ++n) {
        const std::string& word = words[(n + t * words.size() / 8) % words.size()];
        if (!store.Contains(word) || store.Contains(word + "'")) ++wrong;
        if (n % 1000 == 0) {
          for (std::size_t p = 0; p < prefixes.size(); ++p)
            if (static_cast<std::size_t>(std::ranges::distance(store.WithPrefix(prefixes[p]))) !=
                prefixCounts[p])
              ++wrong;
        }
      }
      std::size_t walked = 0;
      for (auto word : store) walked += word == words[walked] ? 1 : words.size();
      if (walked != words.size()) ++wrong;
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong, 0u);
}

// What a store answers about each letter: every word's attributes, a word's neighbour that is no
// word, and how many words begin with the letter and with its first word's two letters.
struct TLetterAnswers {
  std::vector<std::optional<Zarnel::TWordAttributes>> Found;
  std::size_t WithLetter = 0;
  std::size_t WithTwoLetters = 0;
};

TLetterAnswers AnswersOf(const TWordStore& Store, char Letter,
                         const std::vector<std::string>& Words) {
  TLetterAnswers answers;
  std::string two;
  for (const std::string& word : Words) {
    if (word.front() != Letter) continue;
    if (two.empty()) two = word.substr(0, 2);
    answers.Found.push_back(Store.Find(word));
    answers.Found.push_back(Store.Find(word + "q"));
  }
  const std::string letter(1, Letter);
  answers.WithLetter = static_cast<std::size_t>(std::ranges::distance(Store.WithPrefix(letter)));
  answers.WithTwoLetters = static_cast<std::size_t>(std::ranges::distance(Store.WithPrefix(two)));
  return answers;
}

bool operator==(const TLetterAnswers& A, const TLetterAnswers& B) {
  return A.Found == B.Found && A.WithLetter == B.WithLetter && A.WithTwoLetters == B.WithTwoLetters;
}

TEST(WordStoreThreads, LettersFirstAskedFromManyThreadsAtOnceAnswerAsOneThreadsDo) {
  const std::vector<StoreTests::TWordWithAttributes> listed = StoreTests::RandomWords(20000, 9);
  const std::vector<std::string> words = StoreTests::WordsOf(listed);
  const std::string text = StoreTests::EncodedText(listed);
  // Every letter of this store is asked about first by one thread, before any other runs.
  const TWordStore alone = TWordStore::FromText(text);
  std::vector<TLetterAnswers> expected;
  for (char letter = 'a'; letter <= 'z'; ++letter)
    expected.push_back(AnswersOf(alone, letter, words));

  // Those of this one first by eight threads at once: all begin with 'a', then each goes round
  // the letters by a step of its own, so that they build one letter together and then others
  // next to each other.
  const TWordStore shared = TWordStore::FromText(text);
  const std::vector<std::size_t> steps = {1, 3, 5, 7, 9, 11, 15, 17};
  std::latch start(static_cast<std::ptrdiff_t>(steps.size()));
  std::atomic<std::size_t> wrong{0};
  std::vector<std::thread> threads;
  for (const std::size_t step : steps) {
    threads.emplace_back([&, step] {
      start.arrive_and_wait();
      for (std::size_t n = 0; n < 26; ++n) {
        const std::size_t slot = n * step % 26;
        if (!(AnswersOf(shared, static_cast<char>('a' + slot), words) == expected[slot])) ++wrong;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong, 0u);
}

// The index of words by their letters is made by the first anagram or rack search: eight threads
// that search a new store at once find what one thread finds alone.
TEST(WordStoreThreads, AnagramsFirstAskedFromManyThreadsAtOnceAnswerAsOneThreadsDo) {
  const std::string text = StoreTests::EncodedText(StoreTests::RandomWords(20000, 13));
  const std::vector<std::string> racks = {"stare", "ab?", "eoin", "qua?", "lmnop", "?", "aeinrst"};
  const TWordStore alone = TWordStore::FromText(text);
  std::vector<std::vector<std::string>> expected;
  for (const std::string& rack : racks) {
    const Zarnel::TSearchRange anagrams = alone.Anagrams(rack);
    expected.emplace_back(anagrams.begin(), anagrams.end());
    const Zarnel::TSearchRange made = alone.FromRack(rack, 2);
    expected.emplace_back(made.begin(), made.end());
  }

  const TWordStore shared = TWordStore::FromText(text);
  std::latch start(8);
  std::atomic<std::size_t> wrong{0};
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      for (std::size_t n = 0; n < racks.size(); ++n) {
        const std::size_t r = (n + t) % racks.size();
        const Zarnel::TSearchRange anagrams = shared.Anagrams(racks[r]);
        const Zarnel::TSearchRange made = shared.FromRack(racks[r], 2);
        if (std::vector<std::string>(anagrams.begin(), anagrams.end()) != expected[2 * r] ||
            std::vector<std::string>(made.begin(), made.end()) != expected[2 * r + 1])
          ++wrong;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong, 0u);
}

// The parts of a search of a list's bytes read each on a thread of its own, all at once, as
// zarnel-dic reads them: they find what the store finds.
TEST(WordStoreThreads, PartsOfAListsBytesSearchedOnThreadsAtOnceFindWhatTheStoreFinds) {
  const std::string text = StoreTests::EncodedText(StoreTests::RandomWords(20000, 9));
  const TWordStore store = TWordStore::FromText(text);
  for (const std::string pattern : {"*", "*e?", "[^m]*s"}) {
    std::string expected;
    for (const auto word : store.Match(pattern)) (expected += word) += '\n';
    UDict::TListMatch match(text, pattern, 8);
    ASSERT_GT(match.Parts(), 4u) << "a list of every letter is cut at most of them";
    std::latch start(static_cast<std::ptrdiff_t>(match.Parts()));
    std::vector<std::thread> threads;
    for (std::size_t part = 0; part < match.Parts(); ++part)
      threads.emplace_back([&, part] {
        start.arrive_and_wait();
        match.Read(part);
      });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(std::move(match).Found(), expected) << pattern;
  }
}

}  // namespace
