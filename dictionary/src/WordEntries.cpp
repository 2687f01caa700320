#include "WordEntries.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "EightBytes.h"
#include "dictionary/Entry.h"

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

TIndexedList EncodeSortedWords(std::string Text, std::span<const std::uint32_t> Starts) {
  // One pass, into room for the most the entries can take (each word whole with its flag byte
  // and LF takes one byte more than the word with its NUL), then copied into memory of their
  // exact size. A pass that counted first would read every word once more, far apart in a text
  // larger than the cache, which costs more than the copy. The index is built as the entries are
  // written, where they still are in the cache.
  const std::size_t roomBytes = Text.size() + Starts.size();
  const std::unique_ptr<char[]> room(new char[roomBytes]);
  char* out = room.get();
  TIndexBuilder index(true);
  // Both words end with a NUL, so they are compared and copied without knowing their lengths.
  const char* previous = "";
  for (std::size_t i = 0; i < Starts.size(); ++i) {
    // The words lie scattered through a text larger than the cache: the next ones are asked for
    // ahead, so their reads overlap.
    if (i + PrefetchDistance < Starts.size())
      __builtin_prefetch(Text.data() + Starts[i + PrefetchDistance]);
    const char* word = Text.data() + Starts[i];
    std::size_t shared = 0;
    while (word[shared] == previous[shared] && word[shared] != '\0') ++shared;
    if (word[shared] == previous[shared]) continue;  // both ended: a repeat
    const std::size_t kept = std::min(shared, MaxPrefixCount);
    char* const entry = out;
    *out++ = static_cast<char>(EntryMarkBit | kept);
    for (const char* letter = word + kept; *letter != '\0'; ++letter) *out++ = *letter;
    index.Add(std::string_view(entry, static_cast<std::size_t>(out - entry)),
              static_cast<std::size_t>(entry - room.get()));
    *out++ = '\n';
    previous = word;
  }
  const auto bytes = static_cast<std::size_t>(out - room.get());
  CheckLimits(index.Count(), bytes);
  // The text goes before the copy, so that no more than two of the three buffers are held at once.
  std::string().swap(Text);
  std::vector<std::uint32_t> samples = index.TakeSamples();
  const std::size_t count = index.Count();
  return {TWordList(std::string(room.get(), bytes), std::move(samples), count), std::move(index)};
}

}  // namespace UDict
