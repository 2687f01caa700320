/*
 * Keeps a list's entries in one text buffer, each ended by LF, beside the offset of every
 * SampleInterval-th entry. Finding an entry by number starts from the sample at or before it and
 * walks the line breaks, while TEntryReader goes from one entry to the next without that search.
 * The constructor takes text and samples as already matching, checking them only by asserts.
 * Adding or clearing gives the list a new stamp, so one kept from before no longer matches.
 */
#include "zarnel/dictionary/WordList.h"

#include <atomic>
#include <cassert>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "LineEnds.h"
#include "ListText.h"

namespace UDict {

namespace {

constexpr std::size_t MaxTextBytes = std::numeric_limits<std::uint32_t>::max();
constexpr std::size_t MaxCount = std::numeric_limits<std::int32_t>::max();

// Every list and every change of one gets a value of its own.
std::uint64_t NewStamp() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

}  // namespace

void PrepareListText(Platform::TByteBuffer& Text) {
  if (Text.Empty()) return;
  // The first NUL and all after it are dropped: "ab", NUL, "cd" is cut to 2 bytes, then gets its
  // LF.
  if (const void* nul = std::memchr(Text.Data(), '\0', Text.Size()))
    Text.Resize(static_cast<std::size_t>(static_cast<const char*>(nul) - Text.Data()));
  // Ending every list with LF lets Add append lines without looking back, and lets readers stop
  // at a break without checking for the end.
  if (!Text.Empty() && Text.Back() != '\n') Text.PushBack('\n');
  if (Text.Size() > MaxTextBytes) throw std::length_error("word list full");
}

TWordList::TWordList(Platform::TByteBuffer Text, std::vector<std::uint32_t> Samples,
                     std::size_t Count)
    : Text(std::move(Text)), Samples(std::move(Samples)), Entries(Count), StampValue(NewStamp()) {
  assert(this->Text.Empty() || this->Text.Back() == '\n');
  assert(this->Text.View().find('\r') == std::string_view::npos);
  assert(this->Samples.size() == (Count + SampleInterval - 1) / SampleInterval);
}

void TWordList::Add(std::string_view Item) {
  if (Item.find_first_of("\r\n") != std::string_view::npos)
    throw std::invalid_argument("an entry holds a line break");
  // The room left is found by subtraction, as adding the sizes could wrap; the 1 is for the
  // entry's LF.
  if (Entries >= MaxCount || Item.size() + 1 > MaxTextBytes - Text.Size())
    throw std::length_error("word list full");
  // Taken before the append, while the text's size is still the offset at which the new entry
  // starts.
  if (Entries % SampleInterval == 0) Samples.push_back(static_cast<std::uint32_t>(Text.Size()));
  Text.Append(Item);
  Text.PushBack('\n');
  ++Entries;
  StampValue = NewStamp();
}

void TWordList::Clear() {
  Text.Clear();
  // Swapping, unlike clearing, also frees the vector's buffer.
  std::vector<std::uint32_t>().swap(Samples);
  Entries = 0;
  StampValue = NewStamp();
}

std::size_t TWordList::OffsetOf(std::size_t Index) const {
  assert(Index <= Entries);
  // One past the last entry has no sample when Entries is a multiple of SampleInterval, so it must
  // not reach the lookup below.
  if (Index == Entries) return Text.Size();
  const char* const end = Text.Data() + Text.Size();
  const char* at = Text.Data() + Samples[Index / SampleInterval];
  for (std::size_t skip = Index % SampleInterval; skip > 0; --skip)
    at = AfterBreak(LineEnd(at, end));
  return static_cast<std::size_t>(at - Text.Data());
}

std::string_view TWordList::operator[](std::size_t Index) const {
  assert(Index < Entries);
  const char* const start = Text.Data() + OffsetOf(Index);
  return std::string_view(
      start, static_cast<std::size_t>(LineEnd(start, Text.Data() + Text.Size()) - start));
}

void TWordList::ShrinkToFit() {
  Text.ShrinkToFit();
  Samples.shrink_to_fit();
}

std::size_t TWordList::MemoryUsed() const {
  return Text.Capacity() + Samples.capacity() * sizeof(std::uint32_t);
}

std::string_view TEntryReader::Next() {
  const char* const start = Text + Offset;
  const char* const end = LineEnd(start, End);
  Offset = static_cast<std::size_t>(AfterBreak(end) - Text);
  ++At;
  return std::string_view(start, static_cast<std::size_t>(end - start));
}

}  // namespace UDict
