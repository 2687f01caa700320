// A compact list of byte strings: every string in one contiguous buffer, plus one 32-bit end
// offset per string. It keeps strings in the order added until Sort is called, and keeps repeats.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace UDict {

class TWordList {
 public:
  TWordList() = default;
  // The strings that Text holds one after another, string i ending at offset Ends[i]; the bytes
  // after the last end are dropped. The memory of both is taken over as it is.
  // REQUIRES: Ends ascending, its last at most Text.size(), and at most 2^31 - 1 of them.
  TWordList(std::string Text, std::vector<std::uint32_t> Ends);

  // Appends a copy of Item. Throws std::length_error when the list would exceed 4 GiB of text or
  // 2^31 - 1 strings, the limits of its offsets and of the store's 32-bit positions.
  void Add(std::string_view Item);
  std::size_t Count() const { return Ends.size(); }
  // Removes every string and releases the memory.
  void Clear();
  // The string at Index (0 to Count() - 1); valid until the list changes. Inline, since scans
  // call it for every entry they pass.
  std::string_view operator[](std::size_t Index) const {
    assert(Index < Ends.size());
    const std::size_t start = Index == 0 ? 0 : Ends[Index - 1];
    return std::string_view(Text.data() + start, Ends[Index] - start);
  }
  // Ascending byte-wise order, bytes compared as unsigned values; a prefix comes first.
  void Sort();

  // Room for Items more strings of Bytes bytes in all, so loading grows nothing.
  void Reserve(std::size_t Items, std::size_t Bytes);
  // Gives back the room that growing left unused.
  void ShrinkToFit();
  // Bytes of all strings together.
  std::size_t TextBytes() const { return Text.size(); }
  // Heap bytes the list holds, unused room included.
  std::size_t MemoryUsed() const;

 private:
  std::string Text;
  std::vector<std::uint32_t> Ends;  // Ends[i]: offset just past string i; string i starts at
                                    // Ends[i - 1], the first at 0.
};

}  // namespace UDict
