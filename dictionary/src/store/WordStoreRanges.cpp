// The word store's ranges: words decoded one after another from where a range begins.
#include <algorithm>
#include <limits>

#include "Letters.h"
#include "LineEnds.h"
#include "StoreData.h"
#include "zarnel/WordStore.h"
#include "zarnel/dictionary/Entry.h"

namespace Zarnel {

namespace {

constexpr std::size_t AnyLength = std::numeric_limits<std::size_t>::max();

// The letter lower-cased, or 0 when it is no ASCII letter.
char LowerLetter(char Letter) {
  const auto lower = static_cast<char>(Letter | 0x20);
  return UDict::IsWordLetter(lower) ? lower : '\0';
}

}  // namespace

TWordIterator::TWordIterator(const char* Current, const char* Stop, std::string Word,
                             std::size_t MinLength, std::size_t MaxLength)
    : Current(Current),
      Next(Current),
      Stop(Stop),
      Word(std::move(Word)),
      MinLength(MinLength),
      MaxLength(MaxLength) {
  Advance();
}

void TWordIterator::Advance() {
  while (Next != Stop) {
    const char* const lineEnd = UDict::LineEnd(Next, Stop);
    const std::string_view entry(Next, static_cast<std::size_t>(lineEnd - Next));
    Word.resize(std::min(UDict::EntryPrefixCount(entry), Word.size()));
    Word.append(entry.substr(1));
    Current = Next;
    Next = UDict::AfterBreak(lineEnd);
    if (Word.size() >= MinLength && Word.size() <= MaxLength) return;
  }
  Current = Stop;
  Word.clear();
}

TWordIterator& TWordIterator::operator++() {
  Advance();
  return *this;
}

TWordIterator TWordIterator::operator++(int) {
  TWordIterator before = *this;
  Advance();
  return before;
}

TWordIterator TWordRange::end() const noexcept {
  TWordIterator past;
  past.Current = past.Next = past.Stop = First.Stop;
  return past;
}

TWordRange TWordStore::Between(std::size_t First, std::size_t Stop, std::size_t MinLength,
                               std::size_t MaxLength) const {
  const char* const text = Data->List().Data();
  if (First >= Stop || MinLength > MaxLength)
    return TWordRange(TWordIterator(text, text, {}, 0, 0));
  // The first entry of a letter keeps nothing of the word before it.
  return TWordRange(TWordIterator(text + First, text + Stop, {}, MinLength, MaxLength));
}

TWordRange TWordStore::Words(char First, char Last, std::size_t MinLength,
                             std::size_t MaxLength) const {
  const char first = LowerLetter(First);
  const char last = LowerLetter(Last);
  if (first == '\0' || last == '\0' || first > last) return Between(0, 0, 0, 0);
  const UDict::TLookupIndex& index = Data->Index();
  return Between(index.LetterOffset(UDict::LetterSlot(first)),
                 index.LetterOffset(UDict::LetterSlot(last) + 1), MinLength, MaxLength);
}

TWordRange TWordStore::All() const {
  return Words('a', 'z', 0, AnyLength);
}

TWordIterator TWordStore::begin() const {
  return All().begin();
}

TWordIterator TWordStore::end() const noexcept {
  const char* const past = Data->List().Data() + Data->List().TextBytes();
  return TWordIterator(past, past, {}, 0, 0);
}

TWordRange TWordStore::WithPrefix(std::string_view Prefix) const {
  return WithPrefix(Prefix, 0, AnyLength);
}

TWordRange TWordStore::WithPrefix(std::string_view Prefix, std::size_t MinLength,
                                  std::size_t MaxLength) const {
  if (Prefix.empty()) return Words('a', 'z', MinLength, MaxLength);
  std::string lower(Prefix);
  for (char& letter : lower) {
    letter = LowerLetter(letter);
    if (letter == '\0') return Between(0, 0, 0, 0);
  }
  const UDict::TLookupIndex& index = Data->IndexFor(lower.front());
  const std::size_t slot = UDict::LetterSlot(lower.front());
  std::string word;
  const std::size_t first = index.LowerBound(Data->List(), lower.front(), lower, word);
  // The first word after every word of the prefix is not below the prefix's last letter moved on,
  // the 'z's at its end dropped first; none is left for a prefix of 'z's alone.
  std::string after = lower;
  while (!after.empty() && after.back() == 'z') after.pop_back();
  std::size_t stop = index.LetterOffset(slot + 1);
  if (after.size() > 1) {
    ++after.back();
    std::string ignored;
    stop = Data->IndexFor(after.front()).LowerBound(Data->List(), after.front(), after, ignored);
  }
  if (first >= stop || MinLength > MaxLength) return Between(0, 0, 0, 0);
  // The entry at `first` decodes against its own word as against the word before it: it keeps only
  // letters that both share.
  const char* const text = Data->List().Data();
  return TWordRange(
      TWordIterator(text + first, text + stop, std::move(word), MinLength, MaxLength));
}

}  // namespace Zarnel
