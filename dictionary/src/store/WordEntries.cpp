#include "WordEntries.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "EightBytes.h"
#include "zarnel/dictionary/Entry.h"

namespace UDict {

namespace {

constexpr std::size_t MaxTextBytes = std::numeric_limits<std::uint32_t>::max();
constexpr std::size_t MaxCount = std::numeric_limits<std::int32_t>::max();

// The store's limits, checked once for the whole list.
void CheckLimits(std::size_t Count, std::size_t Bytes) {
  if (Count > MaxCount || Bytes > MaxTextBytes) throw std::length_error("word list full");
}

constexpr std::size_t PrefetchDistance = 16;

}  // namespace

TIndexedList EncodeSortedWords(Platform::TByteBuffer Text, std::span<const std::uint32_t> Starts) {
  // One pass, into room for the most the entries can take (each word whole with its flag byte
  // and LF takes one byte more than the word with its NUL), then cut to their exact size where
  // they lie. A pass that counted first would read every word once more, far apart in a text
  // larger than the cache. The index is built as the entries are
  // written, where they still are in the cache.
  const std::size_t roomBytes = Text.Size() + Starts.size();
  Platform::TByteBuffer room;
  room.Reserve(roomBytes);
  char* out = room.Data();
  TIndexBuilder index(true);
  // Both words end with a NUL, so they are compared and copied without knowing their lengths.
  const char* previous = "";
  for (std::size_t i = 0; i < Starts.size(); ++i) {
    // The words lie scattered through a text larger than the cache: the next ones are asked for
    // ahead, so their reads overlap.
    if (i + PrefetchDistance < Starts.size())
      __builtin_prefetch(Text.Data() + Starts[i + PrefetchDistance]);
    const char* word = Text.Data() + Starts[i];
    std::size_t shared = 0;
    while (word[shared] == previous[shared] && word[shared] != '\0') ++shared;
    if (word[shared] == previous[shared]) continue;  // both ended: a repeat
    const std::size_t kept = std::min(shared, MaxPrefixCount);
    char* const entry = out;
    *out++ = static_cast<char>(EntryMarkBit | kept);
    for (const char* letter = word + kept; *letter != '\0'; ++letter) *out++ = *letter;
    index.Add(std::string_view(entry, static_cast<std::size_t>(out - entry)),
              static_cast<std::size_t>(entry - room.Data()));
    *out++ = '\n';
    previous = word;
  }
  const auto bytes = static_cast<std::size_t>(out - room.Data());
  CheckLimits(index.Count(), bytes);
  Text.Clear();
  room.Resize(bytes);
  room.ShrinkToFit();
  std::vector<std::uint32_t> samples = index.TakeSamples();
  const std::size_t count = index.Count();
  return {TWordList(std::move(room), std::move(samples), count), std::move(index)};
}

}  // namespace UDict
