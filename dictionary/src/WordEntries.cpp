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

// A loop the compiler turns into one that counts many bytes at once.
std::size_t CountBytes(std::string_view Text, char Byte) {
  std::size_t count = 0;
  for (const char c : Text) count += c == Byte;
  return count;
}

// Bit 7 of every byte of Bytes that is CR or LF, and no other bit.
inline std::uint64_t LineBreakBits(std::uint64_t Bytes) {
  return EqualByteBits(Bytes, '\n') | EqualByteBits(Bytes, '\r');
}

// Copies the lines of a text, without their breaks, into the entries' bytes and ends.
struct TLineCopier {
  const char* const InBegin;
  const char* const InEnd;
  char* const OutBegin;
  char* const OutEnd;
  std::uint32_t* End;
  char* Out = OutBegin;
  const char* LineStart = InBegin;

  // The bytes from the line's start to Stop, copied. Most lines are short: eight bytes are copied
  // whole where both texts have room for them.
  void CopyLine(const char* Stop) {
    const auto length = static_cast<std::size_t>(Stop - LineStart);
    if (length <= 8 && InEnd - LineStart >= 8 && OutEnd - Out >= 8)
      std::memcpy(Out, LineStart, 8);
    else
      std::memcpy(Out, LineStart, length);
    Out += length;
  }

  // Break is a CR or LF: the end of a line, or the LF of a CR LF whose CR ended one.
  void LineBreakAt(const char* Break) {
    if (*Break == '\n' && Break == LineStart && Break != InBegin && Break[-1] == '\r') {
      ++LineStart;
      return;
    }
    CopyLine(Break);
    *End++ = static_cast<std::uint32_t>(Out - OutBegin);
    LineStart = Break + 1;
  }
};

}  // namespace

TWordList EncodeSortedWords(std::string Text, std::span<std::uint32_t> Starts) {
  // One pass, into room for the most the entries can take (each word whole with its flag byte
  // takes no more than the word with its NUL), then copied into memory of their exact size. A
  // pass that counted first would read every word once more, far apart in a text larger than the
  // cache, which costs more than the copy. The ends go over the offsets already read.
  const std::unique_ptr<char[]> room(new char[Text.size()]);
  char* out = room.get();
  std::uint32_t* end = Starts.data();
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
    *out++ = static_cast<char>(EntryMarkBit | kept);
    for (const char* letter = word + kept; *letter != '\0'; ++letter) *out++ = *letter;
    *end++ = static_cast<std::uint32_t>(out - room.get());
    previous = word;
  }
  const auto count = static_cast<std::size_t>(end - Starts.data());
  const auto bytes = static_cast<std::size_t>(out - room.get());
  CheckLimits(count, bytes);
  // The text goes before the copy, so that no more than two of the three buffers are held at once.
  std::string().swap(Text);
  return TWordList(std::string(room.get(), bytes), std::vector<std::uint32_t>(Starts.data(), end));
}

TWordList ListLinesAsEntries(std::string_view Text) {
  Text = Text.substr(0, Text.find('\0'));
  // Counted first, so the list takes its memory once and exactly: every LF and every CR ends a
  // line, a CR LF ends one, and the last line needs no break.
  const std::size_t lineFeeds = CountBytes(Text, '\n');
  const std::size_t carriageReturns = CountBytes(Text, '\r');
  std::size_t pairs = 0;
  for (std::size_t i = 1; i < Text.size(); ++i) pairs += (Text[i - 1] == '\r') & (Text[i] == '\n');
  const bool unendedLast = !Text.empty() && Text.back() != '\n' && Text.back() != '\r';
  const std::size_t count = lineFeeds + carriageReturns - pairs + unendedLast;
  const std::size_t bytes = Text.size() - lineFeeds - carriageReturns;
  CheckLimits(count, bytes);

  std::string entries(bytes, '\0');
  std::vector<std::uint32_t> ends(count);
  TLineCopier copier{Text.data(), Text.data() + Text.size(), entries.data(), entries.data() + bytes,
                     ends.data()};
  // Eight bytes at a time: the line breaks among them are found without a branch per byte, and
  // no step waits for the load of the one before.
  const char* block = Text.data();
  for (; copier.InEnd - block >= 8; block += 8) {
    for (std::uint64_t breaks = LineBreakBits(LoadLittleEndian(block)); breaks != 0;
         breaks &= breaks - 1)
      copier.LineBreakAt(block + std::countr_zero(breaks) / 8);
  }
  for (; block != copier.InEnd; ++block)
    if (*block == '\n' || *block == '\r') copier.LineBreakAt(block);
  copier.CopyLine(copier.InEnd);
  char* out = copier.Out;
  std::uint32_t* end = copier.End;
  if (unendedLast) *end++ = static_cast<std::uint32_t>(out - entries.data());
  assert(end == ends.data() + count && out == entries.data() + bytes);
  return TWordList(std::move(entries), std::move(ends));
}

}  // namespace UDict
