// One word store asked from eight threads at once; under ThreadSanitizer (the tsan build of these
// tests) any write that a const member made would show as a race.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "StoreFixtures.h"
#include "zarnel/WordStore.h"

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
      for (std::string_view word : store) walked += word == words[walked] ? 1 : words.size();
      if (walked != words.size()) ++wrong;
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong, 0u);
}

}  // namespace
