// Searches of a word store: the candidates that the index gives, each tested by the search.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

#include "LetterCounts.h"
#include "Letters.h"
#include "LineEnds.h"
#include "Pattern.h"
#include "RackWords.h"
#include "SignatureIndex.h"
#include "StoreData.h"
#include "zarnel/WordStore.h"
#include "zarnel/dictionary/Entry.h"

namespace Zarnel {

namespace {

constexpr std::size_t AnyLength = std::numeric_limits<std::size_t>::max();
// The entries of a refused beginning read one by one before the rest are leapt over through the
// index: about what a lookup there costs.
constexpr std::size_t PassedBeforeLeaping = 16;

char LowestLetter(std::uint32_t Letters) {
  return static_cast<char>('a' + std::countr_zero(Letters));
}

char HighestLetter(std::uint32_t Letters) {
  return static_cast<char>('a' + 31 - std::countl_zero(Letters));
}

// What Test refuses of Word, or 0, as TWordTest::Refusal, for words of those lengths: words too
// long are refused from one letter past the longest.
std::size_t Refusal(const Detail::TWordTest& Test, std::string_view Word, std::size_t MinLength,
                    std::size_t MaxLength) {
  const std::size_t refused = Test.Refusal(Word);
  if (Word.size() > MaxLength)
    return refused == 0 ? MaxLength + 1 : std::min(refused, MaxLength + 1);
  if (refused == 0 && Word.size() < MinLength) return Word.size() + 1;
  return refused;
}

// A search through the index of words by their letters makes a lookup for each choice of the
// letters; a walk reads the words whose beginnings the letters allow, and passes over the rest.
// The walk's cost grows with the store, the lookups' with the choices: up to so many lookups, or
// one for every so many words of the store, the index is the cheaper.
constexpr std::size_t LookupsAlwaysCheaper = 4096;
constexpr std::size_t WordsPerLookup = 32;

bool IndexAnswers(const Detail::TLetterCounts& Counts, std::size_t MinLength, std::size_t MaxLength,
                  std::size_t Words, std::size_t Longest) {
  // The index keeps its words' lengths and offsets in 16 and 32 bits, its choices' counts in 8.
  if (Longest > Detail::TSignatureIndex::LongestIndexed ||
      Words > std::numeric_limits<std::uint32_t>::max() / std::max<std::size_t>(Longest, 1))
    return false;
  if (*std::max_element(Counts.Letters().begin(), Counts.Letters().end()) + Counts.BlankCount() >
      std::numeric_limits<std::uint8_t>::max())
    return false;
  const std::size_t lookups =
      Detail::RackLookups(Counts.Letters(), Counts.BlankCount(), MinLength, MaxLength);
  return lookups <= std::max(LookupsAlwaysCheaper, Words / WordsPerLookup);
}

}  // namespace

EPatternError::EPatternError(std::size_t Position, const std::string& Message)
    : std::invalid_argument(Message), At(Position) {}

TSearchIterator::TSearchIterator(TWordIterator Here, std::shared_ptr<const Detail::TWordTest> Test)
    : Here(std::move(Here)), Test(std::move(Test)) {
  SkipRefused();
}

void TSearchIterator::SkipRefused() {
  TWordIterator& at = Here;
  if (at.Current == at.Stop) return;
  PassOn(Refusal(*Test, at.Word, at.MinLength, at.MaxLength));
}

void TSearchIterator::PassOn(std::size_t Refused) {
  TWordIterator& at = Here;
  for (std::size_t refused = Refused; refused != 0;) {
    // An entry that keeps at least `refused` letters of the word before begins with the refused
    // beginning: it is passed unread. The first that keeps fewer decodes against the word refused
    // as against the last one passed. Past a few entries of a beginning, a leap through the index
    // costs less than reading on.
    const bool beginning = refused <= at.Word.size();
    for (std::size_t passed = 0;; ++passed) {
      if (beginning && passed == PassedBeforeLeaping && !Leap(at.Word.substr(0, refused))) return;
      if (at.Next == at.Stop) {
        at.Current = at.Stop;
        at.Word.clear();
        return;
      }
      const char* const lineEnd = UDict::LineEnd(at.Next, at.Stop);
      const std::string_view entry(at.Next, static_cast<std::size_t>(lineEnd - at.Next));
      const std::size_t kept = UDict::EntryPrefixCount(entry);
      const char* const next = UDict::AfterBreak(lineEnd);
      if (kept < refused) {
        at.Word.resize(std::min(kept, at.Word.size()));
        at.Word.append(entry.substr(1));
        at.Current = at.Next;
        at.Next = next;
        break;
      }
      at.Next = next;
    }
    refused = Refusal(*Test, at.Word, at.MinLength, at.MaxLength);
  }
}

bool TSearchIterator::Leap(std::string_view Refused) {
  TWordIterator& at = Here;
  // The first word after every word of the refused beginning is not below its last letter moved
  // on, the 'z's at its end dropped first.
  std::string after(Refused);
  while (!after.empty() && after.back() == 'z') after.pop_back();
  const Detail::TStoreData& store = *Test->Store;
  const char* target = at.Stop;
  std::string word;
  if (!after.empty()) {
    ++after.back();
    const char first = after.front();
    target =
        store.List().Data() +
        (after.size() == 1 ? store.Index().LetterOffset(UDict::LetterSlot(first))
                           : store.IndexFor(first).LowerBound(store.List(), first, after, word));
  }
  if (target >= at.Stop) {
    at.Current = at.Next = at.Stop;
    at.Word.clear();
    return false;
  }
  // The entry there decodes against its own word as against the word before it.
  if (target > at.Next) {
    at.Next = target;
    at.Word = std::move(word);
  }
  return true;
}

TSearchIterator& TSearchIterator::operator++() {
  if (Listed != nullptr)
    ++Listed;
  else if (Here.Current != Here.Stop)
    PassOn(Here.Word.size() + 1);
  return *this;
}

TSearchIterator TSearchIterator::operator++(int) {
  TSearchIterator before = *this;
  ++*this;
  return before;
}

TSearchIterator TSearchRange::begin() const {
  if (Found) return {Found->data(), Found};
  if (!Test) return {};
  return TSearchIterator(Candidates.begin(), Test);
}

TSearchIterator TSearchRange::end() const {
  if (Found) return {Found->data() + Found->size(), nullptr};
  TSearchIterator past;
  past.Here = Candidates.end();
  return past;
}

TSearchRange TWordStore::FromIndex(const Detail::TLetterCounts& Counts, std::size_t MinLength,
                                   std::size_t MaxLength) const {
  const Detail::TSignatureIndex& index =
      Data->Signatures([this] { return Detail::TSignatureIndex(All(), Size()); });
  auto found = std::make_shared<const std::vector<std::string_view>>(
      Detail::RackWords(index, Counts.Letters(), Counts.BlankCount(), MinLength, MaxLength));
  if (found->empty()) return {};
  return TSearchRange(std::move(found));
}

TSearchRange TWordStore::Match(std::string_view Pattern) const {
  auto pattern = std::make_shared<Detail::TPattern>(Pattern);
  pattern->Store = Data.get();
  const std::size_t longest = pattern->HasRun() ? AnyLength : pattern->MinLength();
  // An empty pattern matches the empty word alone, which no store holds.
  if (Pattern.empty()) return {};
  TWordRange candidates;
  if (!pattern->Prefix().empty()) {
    candidates = WithPrefix(pattern->Prefix(), pattern->MinLength(), longest);
  } else {
    const std::uint32_t first = pattern->FirstLetters();
    candidates = Words(LowestLetter(first), HighestLetter(first), pattern->MinLength(), longest);
  }
  return TSearchRange(std::move(candidates), std::move(pattern));
}

TSearchRange TWordStore::Anagrams(std::string_view Letters) const {
  auto counts = std::make_shared<Detail::TLetterCounts>(Letters);
  counts->Store = Data.get();
  if (Letters.empty()) return {};
  if (IndexAnswers(*counts, counts->Total(), counts->Total(), Size(), LongestLength()))
    return FromIndex(*counts, counts->Total(), counts->Total());
  TWordRange candidates =
      Words(counts->FirstLetter(), counts->LastLetter(), counts->Total(), counts->Total());
  return TSearchRange(std::move(candidates), std::move(counts));
}

TSearchRange TWordStore::FromRack(std::string_view Letters, std::size_t MinLength) const {
  auto counts = std::make_shared<Detail::TLetterCounts>(Letters);
  counts->Store = Data.get();
  if (Letters.empty()) return {};
  const std::size_t longest = std::min(counts->Total(), LongestLength());
  if (IndexAnswers(*counts, MinLength, longest, Size(), LongestLength()))
    return FromIndex(*counts, MinLength, longest);
  TWordRange candidates =
      Words(counts->FirstLetter(), counts->LastLetter(), MinLength, counts->Total());
  return TSearchRange(std::move(candidates), std::move(counts));
}

}  // namespace Zarnel
