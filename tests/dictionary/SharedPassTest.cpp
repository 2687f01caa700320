// The pass over a list's lines shared among threads: the same entries, index and first fault as
// the calling thread alone finds, however many parts the list is cut into and wherever.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "IndexBuilder.h"
#include "zarnel/dictionary/Entry.h"
#include "zarnel/dictionary/LookupIndex.h"

namespace {

using UDict::TPassSharing;

// The calling thread alone, and parts from a few bytes on, more of them than threads at times.
const std::vector<TPassSharing> Sharings = {
    {.Threads = 1, .MinTaskBytes = 1},  {.Threads = 2, .MinTaskBytes = 1},
    {.Threads = 3, .MinTaskBytes = 40}, {.Threads = 7, .MinTaskBytes = 1},
    {.Threads = 16, .MinTaskBytes = 1}, {.Threads = 16, .MinTaskBytes = 300},
    {.Threads = 64, .MinTaskBytes = 1},
};

// All that a pass gives, as the store and the game see it.
struct TPassResult {
  // A copy, as are the entries: the list they are read from lives only inside Pass.
  std::string Text;
  std::vector<std::string> Entries;
  UDict::TLetterIndex Letters{};
  std::int32_t LongestWord = 0;
  std::array<std::size_t, 26> PerLetter{};
  std::size_t BeforeLetters = 0;
  std::size_t EntryBytes = 0;
  std::int64_t LongestEntry = 0;
  std::array<std::size_t, 27> LetterOffsets{};
  // Stays empty for a pass without checks, which has no way to report a fault.
  std::optional<UDict::TBrokenRule> Broken;
};

// Runs one pass and gathers its results in a form that can be compared field by field. Check picks
// the reader that names the first broken rule; the two readers' results go through the same steps
// from there on.
TPassResult Pass(const std::string& Text, bool Check, const TPassSharing& Sharing) {
  TPassResult result;
  UDict::TIndexedList read =
      Check ? UDict::IndexCheckedLines(Platform::TByteBuffer(Text), result.Broken, Sharing)
            : UDict::IndexLines(Platform::TByteBuffer(Text), Sharing);
  result.Text.assign(read.List.Data(), read.List.TextBytes());
  // By index, which reads from the sampled offsets.
  for (std::size_t i = 0; i < read.List.Count(); ++i) result.Entries.emplace_back(read.List[i]);
  // Counted twice, by the index builder and by the list itself; parts joined wrongly could make
  // the two disagree.
  EXPECT_EQ(read.Index.Count(), read.List.Count());
  UDict::TLookupIndex index;
  // Fills the letters, the longest word and the lookup index from the whole list, so the figures
  // below can be read only after it.
  read.Index.Finish(read.List, result.Letters, result.LongestWord, index);
  result.PerLetter = index.LetterEntries();
  result.BeforeLetters = index.EntriesBeforeLetters();
  result.EntryBytes = index.EntryBytesTotal();
  result.LongestEntry = index.LongestEntry();
  for (std::size_t slot = 0; slot < result.LetterOffsets.size(); ++slot)
    result.LetterOffsets[slot] = index.LetterOffset(slot);
  return result;
}

void ExpectSame(const TPassResult& Shared, const TPassResult& Alone) {
  EXPECT_EQ(Shared.Text, Alone.Text);
  EXPECT_EQ(Shared.Entries, Alone.Entries);
  EXPECT_EQ(Shared.Letters, Alone.Letters);
  EXPECT_EQ(Shared.LongestWord, Alone.LongestWord);
  EXPECT_EQ(Shared.PerLetter, Alone.PerLetter);
  EXPECT_EQ(Shared.BeforeLetters, Alone.BeforeLetters);
  EXPECT_EQ(Shared.EntryBytes, Alone.EntryBytes);
  EXPECT_EQ(Shared.LongestEntry, Alone.LongestEntry);
  EXPECT_EQ(Shared.LetterOffsets, Alone.LetterOffsets);
  // An ASSERT here leaves only this function, which is enough to keep the lines below from reading
  // a fault that one side lacks. The caller goes on and has to look for the failure itself.
  ASSERT_EQ(Shared.Broken.has_value(), Alone.Broken.has_value());
  if (Alone.Broken) {
    EXPECT_EQ(Shared.Broken->Entry, Alone.Broken->Entry);
    EXPECT_EQ(Shared.Broken->What, Alone.Broken->What);
  }
}

// Distinct words of every letter in ascending order, some sharing long beginnings.
std::vector<std::string> SortedWords(std::size_t PerLetter, std::uint32_t Seed) {
  // A word is its letter and 0 to 7 more, or 16 to 23 more about one time in six, so from 1 to 24
  // letters. The added letters are only a, b and c, which makes neighbours share long beginnings
  // once sorted.
  std::mt19937 random(Seed);
  std::vector<std::string> words;
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    std::vector<std::string> ofLetter;
    for (std::size_t i = 0; i < PerLetter; ++i) {
      std::string word(1, letter);
      const std::size_t length = random() % 8 + (random() % 6 == 0 ? 16 : 0);
      for (std::size_t k = 0; k < length; ++k) word += static_cast<char>('a' + random() % 3);
      ofLetter.push_back(word);
    }
    std::sort(ofLetter.begin(), ofLetter.end());
    // Short words often repeat, so a letter may end with fewer than PerLetter words. Only
    // neighbours are compared, hence the sort before it.
    ofLetter.erase(std::unique(ofLetter.begin(), ofLetter.end()), ofLetter.end());
    words.insert(words.end(), ofLetter.begin(), ofLetter.end());
  }
  return words;
}

std::vector<std::string> EncodedEntries(const std::vector<std::string>& Words) {
  std::vector<std::string> entries;
  // Each entry is encoded against the word before it, the first against an empty one, so this must
  // follow the words in step.
  std::string before;
  for (std::size_t i = 0; i < Words.size(); ++i) {
    // The three attributes come round with periods 2, 3 and 5: entry 0 has all of them, entry 1
    // none, entry 6 the first two. All eight mixtures occur within 30 entries.
    entries.push_back(UDict::EncodeEntry(before, Words[i], i % 2 == 0, i % 3 == 0, i % 5 == 0));
    before = Words[i];
  }
  return entries;
}

std::string Joined(const std::vector<std::string>& Entries, const std::string& LineEnd) {
  std::string text;
  // The last entry gets a line end as well.
  for (const std::string& entry : Entries) text += entry + LineEnd;
  return text;
}

TEST(SharedPass, GivesWhatOneThreadGivesForListsOfEveryLineEnd) {
  const std::vector<std::string> entries = EncodedEntries(SortedWords(40, 3));
  // CR LF, LF and CR in turn, so that one text holds all three and a part may begin after any of
  // them.
  std::string mixed;
  for (std::size_t i = 0; i < entries.size(); ++i)
    mixed += entries[i] + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
  for (const std::string& text : {Joined(entries, "\r\n"), Joined(entries, "\n"), mixed}) {
    // Sharings.front() is the setting with one thread and has to stay first, since every other
    // setting is measured against it.
    const TPassResult alone = Pass(text, true, Sharings.front());
    EXPECT_FALSE(alone.Broken);
    for (const TPassSharing& sharing : Sharings) {
      SCOPED_TRACE(testing::Message() << sharing.Threads << " threads, " << sharing.MinTaskBytes);
      ExpectSame(Pass(text, true, sharing), alone);
      ExpectSame(Pass(text, false, sharing), Pass(text, false, Sharings.front()));
    }
  }
}

// Bytes of every kind the reader treats apart, lines across parts' ends and CR LFs cut by them,
// NULs that cut the text short, and entries that break every rule.
TEST(SharedPass, GivesWhatOneThreadGivesForRandomTexts) {
  // Texts run from 0 to 2999 bytes; with small parts even a short one is cut in many places.
  std::mt19937 engine(29);
  static const std::string Bytes = std::string("\r\n\0\x80\x8Fxy\x90\x81z", 11);
  for (int round = 0; round < 300; ++round) {
    std::string text(engine() % 3000, ' ');
    for (char& c : text) {
      // One byte in six has any value at all; the others come from the set above.
      c = engine() % 6 == 0 ? static_cast<char>(engine()) : Bytes[engine() % Bytes.size()];
      // Fifteen NULs in sixteen become line ends. Left alone, about 15 bytes in 100 would be NULs
      // and nearly every text would be cut short within its first few lines; this way it is about
      // one in 100.
      if (c == '\0' && engine() % 16 != 0) c = '\n';
    }
    for (const bool check : {false, true}) {
      const TPassResult alone = Pass(text, check, Sharings.front());
      for (const TPassSharing& sharing : Sharings) {
        ExpectSame(Pass(text, check, sharing), alone);
        // ExpectSame does not stop the test by itself. This does so at the first text that
        // differs, and prints the text and the setting needed to repeat it.
        ASSERT_FALSE(testing::Test::HasFailure())
            << testing::PrintToString(text) << " checked " << check << ", " << sharing.Threads
            << " threads, " << sharing.MinTaskBytes;
      }
    }
  }
}

// A fault put into a valid list: the entry it breaks, and the words or entries changed for it.
struct TFault {
  enum class TKind {
    NotALetter,  // a capital in the entry's tail
    NoTopBit,    // the flag byte without its top bit, keeping no letters
    // The word cut down to the first letter of the word before it.
    BelowTheOneBefore,
    BelowTheLetterBefore,  // the first word of a letter made one of an earlier letter
  };
  TKind Kind;
  char Letter;
  // Counted from 0 in sorted order: 20 is the letter's twenty-first word. It must be less than the
  // number of words left once repeats are dropped.
  std::size_t Nth;  // of the letter's words
};

struct TTwoFaultsCase {
  const char* Name;
  TFault First;
  TFault Second;
  // Which of the two is named: the earlier, unless a byte's fault comes after a fault of order.
  bool NamesTheFirst;
};

class SharedPassFaults : public testing::TestWithParam<TTwoFaultsCase> {};

// Finds the letter's first word and counts on from it. Nothing checks that the letter has so many
// words, so an Nth too large would land in a later letter.
std::size_t IndexOf(const std::vector<std::string>& Words, const TFault& Fault) {
  const auto first = std::find_if(Words.begin(), Words.end(), [&](const std::string& Word) {
    return Word.front() == Fault.Letter;
  });
  return static_cast<std::size_t>(first - Words.begin()) + Fault.Nth;
}

// The words changed for the faults of order; the entries for the rest, after encoding.
void BreakWords(std::vector<std::string>& Words, const TFault& Fault, std::size_t At) {
  // Nth must be 2 or more here. Only a letter's first word can be the bare letter, so the word at
  // Nth - 1 is then longer, and its first letter alone sorts below it. With Nth 1 the two might be
  // equal, which is no fault of order.
  if (Fault.Kind == TFault::TKind::BelowTheOneBefore) Words[At] = Words[At - 1].substr(0, 1);
  // Used with Nth 0, so that the fall in order lies between the last word of one letter and the
  // first of the next.
  if (Fault.Kind == TFault::TKind::BelowTheLetterBefore) Words[At] = "a";
}
void BreakEntry(std::vector<std::string>& Entries, const TFault& Fault, std::size_t At) {
  // The last byte is a letter of the tail and not the flag byte, because a word above the one
  // before it always adds at least one letter to what they share.
  if (Fault.Kind == TFault::TKind::NotALetter) Entries[At].back() = 'Q';
  // '@' is 0x40: the top bit is clear and the count of kept letters is 0. A letter's first word
  // keeps nothing anyway, so with Nth 0 the word stays as it was and only the flag byte is at
  // fault.
  if (Fault.Kind == TFault::TKind::NoTopBit) Entries[At] = "@" + Entries[At].substr(1);
}

// These texts are compared with what the pass reports, so a change of wording there has to be made
// here too. Both faults of order share the last text.
const char* WhatBreaks(TFault::TKind Kind) {
  switch (Kind) {
    case TFault::TKind::NotALetter:
      return "it holds a byte that is no letter a to z";
    case TFault::TKind::NoTopBit:
      return "its first byte has no top bit";
    case TFault::TKind::BelowTheOneBefore:
    case TFault::TKind::BelowTheLetterBefore:
      break;
  }
  return "its word is below the word before";
}

TEST_P(SharedPassFaults, NamesTheSameEntryWhateverTheParts) {
  const TTwoFaultsCase& faults = GetParam();
  std::vector<std::string> words = SortedWords(60, 11);
  // Both places are found while the words are still whole. Once the first word of m has become
  // "a", a search for m would find the word after it, one entry too far.
  const std::size_t first = IndexOf(words, faults.First);
  const std::size_t second = IndexOf(words, faults.Second);
  BreakWords(words, faults.First, first);
  BreakWords(words, faults.Second, second);
  // Encoded after the words are changed, so that the next entry keeps letters of the changed word
  // and the order is all that is wrong. Faults of bytes have to wait for the entries to exist.
  std::vector<std::string> entries = EncodedEntries(words);
  BreakEntry(entries, faults.First, first);
  BreakEntry(entries, faults.Second, second);
  // In OrderThenByte the order breaks at c's twenty-first word and a byte at q's sixth; the one in
  // q is named though it comes later. With the two the other way round, the byte in c is both
  // earlier and named.
  const TFault& named = faults.NamesTheFirst ? faults.First : faults.Second;
  const std::string text = Joined(entries, "\r\n");
  for (const TPassSharing& sharing : Sharings) {
    SCOPED_TRACE(testing::Message() << sharing.Threads << " threads, " << sharing.MinTaskBytes);
    const TPassResult result = Pass(text, true, sharing);
    // Ends the test here, since the lines below read the fault.
    ASSERT_TRUE(result.Broken);
    EXPECT_EQ(result.Broken->Entry, faults.NamesTheFirst ? first : second);
    EXPECT_EQ(result.Broken->What, WhatBreaks(named.Kind));
  }
}

using TKind = TFault::TKind;
// The lambda makes each case's Name part of its test's name, so names must differ and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Faults, SharedPassFaults,
                         testing::Values(TTwoFaultsCase{"BytesInTwoLetters",
                                                        {TKind::NotALetter, 'c', 20},
                                                        {TKind::NotALetter, 'q', 5},
                                                        true},
                                         TTwoFaultsCase{"OrderInTwoLetters",
                                                        {TKind::BelowTheOneBefore, 'c', 20},
                                                        {TKind::BelowTheOneBefore, 'q', 5},
                                                        true},
                                         TTwoFaultsCase{"OrderThenByte",
                                                        {TKind::BelowTheOneBefore, 'c', 20},
                                                        {TKind::NotALetter, 'q', 5},
                                                        false},
                                         TTwoFaultsCase{"ByteThenOrder",
                                                        {TKind::NotALetter, 'c', 20},
                                                        {TKind::BelowTheOneBefore, 'q', 5},
                                                        true},
                                         TTwoFaultsCase{"OrderAcrossLettersThenOrder",
                                                        {TKind::BelowTheLetterBefore, 'm', 0},
                                                        {TKind::BelowTheOneBefore, 'q', 5},
                                                        true},
                                         TTwoFaultsCase{"OrderThenOrderAcrossLetters",
                                                        {TKind::BelowTheOneBefore, 'e', 3},
                                                        {TKind::BelowTheLetterBefore, 'm', 0},
                                                        true},
                                         TTwoFaultsCase{"ALettersFirstByteThenByte",
                                                        {TKind::NoTopBit, 'f', 0},
                                                        {TKind::NotALetter, 'x', 2},
                                                        true},
                                         TTwoFaultsCase{"OrderAcrossLettersThenALettersFirstByte",
                                                        {TKind::BelowTheLetterBefore, 'g', 0},
                                                        {TKind::NoTopBit, 't', 0},
                                                        false}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
