/*
 * Keeps a list as one text of entries, each ended by LF, with the start of every SampleInterval-th
 * entry in Samples. Access by index jumps to the sample at or before the entry and walks line ends
 * from there, while TEntryReader steps straight through the text. Text, Samples and Entries have
 * to change together.
 */
#include "dictionary/WordList.h"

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
  // Atomic, so that lists made on different threads still get different stamps; the first is 1.
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

}  // namespace

void PrepareListText(std::string& Text) {
  if (const void* nul = std::memchr(Text.data(), '\0', Text.size()))
    Text.resize(static_cast<std::size_t>(static_cast<const char*>(nul) - Text.data()));
  // Ending every list with LF lets Add append lines without looking back, and lets readers stop
  // at a break without checking for the end.
  if (!Text.empty() && Text.back() != '\n') Text.push_back('\n');
  // Checked last, as the LF just added may be the byte too many.
  if (Text.size() > MaxTextBytes) throw std::length_error("word list full");
}

TWordList::TWordList(std::string Text, std::vector<std::uint32_t> Samples, std::size_t Count)
    : Text(std::move(Text)), Samples(std::move(Samples)), Entries(Count), StampValue(NewStamp()) {
  assert(this->Text.empty() || this->Text.back() == '\n');
  // Rounded up: no entries need no sample, SampleInterval + 1 entries need two.
  assert(this->Samples.size() == (Count + SampleInterval - 1) / SampleInterval);
}

void TWordList::Add(std::string_view Item) {
  if (Item.find_first_of("\r\n") != std::string_view::npos)
    throw std::invalid_argument("an entry holds a line break");
  // The 1 is for the LF: with 5 bytes left, an entry of 4 fits and one of 5 is refused.
  if (Entries >= MaxCount || Item.size() + 1 > MaxTextBytes - Text.size())
    throw std::length_error("word list full");
  // Taken before the append, while the text's size is still this entry's start.
  if (Entries % SampleInterval == 0) Samples.push_back(static_cast<std::uint32_t>(Text.size()));
  Text.append(Item);
  Text.push_back('\n');
  ++Entries;
  StampValue = NewStamp();
}

void TWordList::Clear() {
  // Swapping, unlike assigning an empty string, also frees the buffers.
  std::string().swap(Text);
  std::vector<std::uint32_t>().swap(Samples);
  Entries = 0;
  StampValue = NewStamp();
}

std::size_t TWordList::OffsetOf(std::size_t Index) const {
  assert(Index <= Entries);
  // The end is a valid position, but may have no sample to start from.
  if (Index == Entries) return Text.size();
  const char* const end = Text.data() + Text.size();
  // Were the interval 16, index 35 would start at sample 2 and pass 3 line ends.
  const char* at = Text.data() + Samples[Index / SampleInterval];
  for (std::size_t skip = Index % SampleInterval; skip > 0; --skip)
    at = AfterBreak(LineEnd(at, end));
  return static_cast<std::size_t>(at - Text.data());
}

std::string_view TWordList::operator[](std::size_t Index) const {
  assert(Index < Entries);
  const char* const start = Text.data() + OffsetOf(Index);
  return std::string_view(
      start, static_cast<std::size_t>(LineEnd(start, Text.data() + Text.size()) - start));
}

void TWordList::ShrinkToFit() {
  Text.shrink_to_fit();
  Samples.shrink_to_fit();
}

std::size_t TWordList::MemoryUsed() const {
  // A short text lives in the string object itself.
  const std::size_t textRoom = Text.capacity() > std::string().capacity() ? Text.capacity() : 0;
  return textRoom + Samples.capacity() * sizeof(std::uint32_t);
}

// Nothing here tells the end of the list: the caller must stop after the last entry, since LineEnd
// needs an LF ahead.
std::string_view TEntryReader::Next() {
  const char* const start = Text + Offset;
  const char* const end = LineEnd(start, End);
  Offset = static_cast<std::size_t>(AfterBreak(end) - Text);
  ++At;
  return std::string_view(start, static_cast<std::size_t>(end - start));
}

}  // namespace UDict
