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
#include "TaskTeam.h"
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

// The entries of the sorted words at Starts, the word before them Previous (empty for none),
// appended to Out, which grows as it needs; the number of entries, repeats left out.
std::size_t AppendEntries(const char* Text, std::span<const std::uint32_t> Starts,
                          const char* Previous, Platform::TByteBuffer& Out) {
  std::size_t entries = 0;
  std::size_t used = Out.Size();
  const char* previous = Previous;
  for (std::size_t i = 0; i < Starts.size(); ++i) {
    // The words lie scattered through a text larger than the cache: the next ones are asked for
    // ahead, so their reads overlap.
    if (i + PrefetchDistance < Starts.size())
      __builtin_prefetch(Text + Starts[i + PrefetchDistance]);
    const char* word = Text + Starts[i];
    std::size_t shared = 0;
    while (word[shared] == previous[shared] && word[shared] != '\0') ++shared;
    if (word[shared] == previous[shared]) continue;  // both ended: a repeat
    const std::size_t kept = std::min(shared, MaxPrefixCount);
    const std::size_t tail = std::strlen(word + kept);
    // Doubling as it grows keeps the cost of growing to a constant per byte.
    if (used + tail + 2 > Out.Capacity()) {
      Out.Resize(used);
      Out.Reserve(2 * (used + tail + 2));
    }
    char* const entry = Out.Data() + used;
    entry[0] = static_cast<char>(EntryMarkBit | kept);
    std::memcpy(entry + 1, word + kept, tail);
    entry[tail + 1] = '\n';
    used += tail + 2;
    previous = word;
    ++entries;
  }
  Out.Resize(used);
  return entries;
}

}  // namespace

TIndexedList EncodeSortedWords(Platform::TByteBuffer Text, std::span<const std::uint32_t> Starts,
                               const TPassSharing& Sharing) {
  // Many words are encoded in parts on threads, each part's first entry against the word before
  // it; the parts are then laid end to end, and their lines indexed as a file's are, the words'
  // scattered reads over by then. A part alone gets room for the most its entries can take (each
  // word whole with its flag byte and LF takes one byte more than the word with its NUL), so that
  // it never grows.
  const std::size_t tasks =
      std::clamp<std::size_t>(Starts.size() / std::max<std::size_t>(Sharing.MinTaskWords, 1), 1,
                              std::max<std::size_t>(Sharing.Threads, 1));
  std::vector<Platform::TByteBuffer> parts(tasks);
  std::vector<std::size_t> entries(tasks);
  {
    TTaskTeam team(tasks - 1);
    team.Run(tasks, [&](std::size_t Task) {
      const std::size_t begin = Task * Starts.size() / tasks;
      const std::size_t end = (Task + 1) * Starts.size() / tasks;
      // Of many parts, each as many bytes as the words take with their NULs on average, and some.
      parts[Task].Reserve(tasks == 1 ? Text.Size() + Starts.size()
                                     : (Text.Size() + Starts.size()) / tasks * 9 / 8 + 64);
      entries[Task] = AppendEntries(Text.Data(), Starts.subspan(begin, end - begin),
                                    begin == 0 ? "" : Text.Data() + Starts[begin - 1], parts[Task]);
    });
  }
  std::size_t bytes = 0;
  std::size_t count = 0;
  for (std::size_t k = 0; k < tasks; ++k) {
    bytes += parts[k].Size();
    count += entries[k];
  }
  CheckLimits(count, bytes);
  Text.Clear();
  Platform::TByteBuffer room = std::move(parts.front());
  room.Reserve(bytes);
  for (std::size_t k = 1; k < tasks; ++k) room.Append(parts[k].View());
  parts.clear();
  return IndexLines(std::move(room), Sharing);
}

}  // namespace UDict
