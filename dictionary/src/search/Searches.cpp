// Searches of a word store: the candidates that the index gives, each tested by the search.
#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

#include "LetterCounts.h"
#include "Pattern.h"
#include "zarnel/WordStore.h"

namespace Zarnel {

namespace {

constexpr std::size_t AnyLength = std::numeric_limits<std::size_t>::max();

char LowestLetter(std::uint32_t Letters) {
  return static_cast<char>('a' + std::countr_zero(Letters));
}

char HighestLetter(std::uint32_t Letters) {
  return static_cast<char>('a' + 31 - std::countl_zero(Letters));
}

}  // namespace

EPatternError::EPatternError(std::size_t Position, const std::string& Message)
    : std::invalid_argument(Message), At(Position) {}

TSearchIterator::TSearchIterator(TWordIterator Here, TWordIterator Stop,
                                 std::shared_ptr<const Detail::TWordTest> Test)
    : Here(std::move(Here)), Stop(std::move(Stop)), Test(std::move(Test)) {
  SkipRefused();
}

void TSearchIterator::SkipRefused() {
  while (Here != Stop && !Test->Accepts(*Here)) ++Here;
}

TSearchIterator& TSearchIterator::operator++() {
  ++Here;
  SkipRefused();
  return *this;
}

TSearchIterator TSearchIterator::operator++(int) {
  TSearchIterator before = *this;
  ++*this;
  return before;
}

TSearchIterator TSearchRange::begin() const {
  if (!Test) return {};
  return TSearchIterator(Candidates.begin(), Candidates.end(), Test);
}

TSearchIterator TSearchRange::end() const {
  TSearchIterator past;
  past.Here = past.Stop = Candidates.end();
  return past;
}

TSearchRange TWordStore::Match(std::string_view Pattern) const {
  auto pattern = std::make_shared<const Detail::TPattern>(Pattern);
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
  auto counts = std::make_shared<const Detail::TLetterCounts>(Letters);
  if (Letters.empty()) return {};
  TWordRange candidates =
      Words(counts->FirstLetter(), counts->LastLetter(), counts->Total(), counts->Total());
  return TSearchRange(std::move(candidates), std::move(counts));
}

TSearchRange TWordStore::FromRack(std::string_view Letters, std::size_t MinLength) const {
  auto counts = std::make_shared<const Detail::TLetterCounts>(Letters);
  if (Letters.empty()) return {};
  TWordRange candidates =
      Words(counts->FirstLetter(), counts->LastLetter(), MinLength, counts->Total());
  return TSearchRange(std::move(candidates), std::move(counts));
}

}  // namespace Zarnel
