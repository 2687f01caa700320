// The store's entries, one a line in one buffer, each ended by LF: the text of an encoded file in
// the buffer it was read into, its line ends made LF, or the entries that a plain-text load or Add
// wrote.
//
// Entries delimit themselves, so no end is kept for each: only the offset of every
// SampleInterval-th entry, from which any entry is found by reading forward.
// Reading entries one after another (TEntryReader) costs no more than reading the text.
#pragma once

#include "zarnel/Export.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "zarnel/platform/ByteBuffer.h"

namespace UDict {

class ZARNEL_API TWordList {
 public:
  static constexpr std::size_t SampleInterval = 32;

  TWordList() = default;
  // Text's memory taken over as the list's (a file's text becomes one through IndexLines).
  // REQUIRES: Text empty or ending with LF, holding Count lines and no CR, Samples[k] the offset of
  // line k * SampleInterval, for every such line.
  TWordList(Platform::TByteBuffer Text, std::vector<std::uint32_t> Samples, std::size_t Count);

  // Appends Item as the last entry. Throws std::invalid_argument when Item holds a CR or LF,
  // which no line of a file can, and std::length_error when the list would exceed 4 GiB of text
  // or 2^31 - 1 entries, the limits of its offsets and of the store's 32-bit positions.
  void Add(std::string_view Item);
  std::size_t Count() const { return Entries; }
  // Removes every entry and releases the memory.
  void Clear();
  // The entry at Index (0 to Count() - 1), read forward from the nearest sampled offset; valid
  // until the list changes.
  std::string_view operator[](std::size_t Index) const;

  // Where entry Index begins; TextBytes() for Index Count().
  std::size_t OffsetOf(std::size_t Index) const;
  // Changes whenever the entries do, so that what was found in them (a position, an index) can
  // tell whether it still holds.
  std::uint64_t Stamp() const { return StampValue; }

  // Gives back the room that growing left unused.
  void ShrinkToFit();
  // Bytes of the buffer: the entries with their line ends.
  std::size_t TextBytes() const { return Text.Size(); }
  // Heap bytes the list holds, unused room included.
  std::size_t MemoryUsed() const;
  const char* Data() const { return Text.Data(); }

 private:
  Platform::TByteBuffer Text;
  std::vector<std::uint32_t> Samples;
  std::size_t Entries = 0;
  std::uint64_t StampValue = 0;
};

// Entries one after another from a position.
class ZARNEL_API TEntryReader {
 public:
  // REQUIRES: Index at most List.Count().
  TEntryReader(const TWordList& List, std::size_t Index)
      : Text(List.Data()),
        End(List.Data() + List.TextBytes()),
        Offset(List.OffsetOf(Index)),
        At(Index) {}
  // The entry at Position(), then moves on to the next. REQUIRES: Position() below Count().
  std::string_view Next();
  std::size_t Position() const { return At; }
  std::size_t ByteOffset() const { return Offset; }

 private:
  const char* Text;
  const char* End;
  std::size_t Offset;
  std::size_t At;
};

}  // namespace UDict
