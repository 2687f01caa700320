#include "zarnel/dictionary/FileBisect.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "EightBytes.h"
#include "Letters.h"
#include "zarnel/dictionary/Entry.h"

namespace UDict {

namespace {

// The range's lengths are 8 bits wide: a longer word is never found by the game's lookup.
constexpr std::size_t LongestFindable = 255;

bool IsBreak(char C) {
  return C == '\r' || C == '\n';
}

bool IsFlag(char C) {
  return (static_cast<unsigned char>(C) & EntryMarkBit) != 0;
}

struct TLine {
  std::size_t Begin = 0;
  std::size_t End = 0;   // where its line end begins
  std::size_t Next = 0;  // where the next line begins, or the text's end
  unsigned char Flag = 0;
  std::size_t Kept = 0;
  std::string_view Tail;
};

// A line that a level's search can decode: one that keeps no more than the letters every word of
// the level's part of the list shares with the sought one.
struct TAnchor {
  TLine Line;
  std::string Word;
};

class TBisection {
 public:
  TBisection(std::string_view Text, std::string_view Sought) : Text(Text), Sought(Sought) {}

  std::optional<TBisectAnswer> Answer();

 private:
  // The line that begins at Begin, or none when it breaks the rules of its own bytes.
  std::optional<TLine> ReadLine(std::size_t Begin) const;
  // The first line that begins at or after At; the bytes passed are held to the rules.
  std::optional<std::size_t> LineStartFrom(std::size_t At) const;
  // The first line from Begin on, before Limit, that keeps at most Level letters, decoded; none
  // in Found when there is none. False when a line read breaks the rules.
  bool FindAnchor(std::size_t Begin, std::size_t Limit, std::size_t Level,
                  std::optional<TAnchor>& Found) const;
  std::optional<TAnchor> Decoded(const TLine& Line) const;

  std::string_view Text;
  std::string_view Sought;
};

std::optional<TLine> TBisection::ReadLine(std::size_t Begin) const {
  if (Begin >= Text.size() || !IsFlag(Text[Begin])) return std::nullopt;
  TLine line;
  line.Begin = Begin;
  line.Flag = static_cast<unsigned char>(Text[Begin]);
  line.Kept = line.Flag & PrefixCountMask;
  std::size_t end = Begin + 1;
  while (end < Text.size() && IsWordLetter(Text[end])) ++end;
  if (end < Text.size() && !IsBreak(Text[end])) return std::nullopt;
  line.End = end;
  line.Tail = Text.substr(Begin + 1, end - Begin - 1);
  std::size_t next = end;
  if (next < Text.size()) next += Text.substr(next).starts_with("\r\n") ? 2 : 1;
  // A line end right after another makes an empty line.
  if (next < Text.size() && IsBreak(Text[next])) return std::nullopt;
  line.Next = next;
  return line;
}

std::optional<std::size_t> TBisection::LineStartFrom(std::size_t At) const {
  if (At == 0) return 0;
  std::size_t at = At - 1;
  while (at < Text.size() && !IsBreak(Text[at])) {
    // Inside a line only its flag and its letters are met.
    if (!IsWordLetter(Text[at]) && !IsFlag(Text[at])) return std::nullopt;
    ++at;
  }
  if (at == Text.size()) return at;
  // The line end met must be one alone: more in a row make empty lines.
  std::size_t first = at;
  while (first > 0 && IsBreak(Text[first - 1])) --first;
  std::size_t last = at;
  while (last < Text.size() && IsBreak(Text[last])) ++last;
  const std::string_view breaks = Text.substr(first, last - first);
  if (breaks != "\r" && breaks != "\n" && breaks != "\r\n") return std::nullopt;
  return last;
}

std::optional<TAnchor> TBisection::Decoded(const TLine& Line) const {
  TAnchor anchor{Line, std::string(Sought.substr(0, Line.Kept))};
  anchor.Word += Line.Tail;
  if (anchor.Word.empty()) return std::nullopt;
  return anchor;
}

bool TBisection::FindAnchor(std::size_t Begin, std::size_t Limit, std::size_t Level,
                            std::optional<TAnchor>& Found) const {
  Found.reset();
  // Most lines are passed over, eight bytes at a time, each byte checked as it is passed: every
  // byte a letter, a line end or a flag, every flag right after a line end, and after a line end
  // a flag, or the LF of a CR LF. Bit 7 of a byte of each mask below stands for that byte.
  const char* const text = Text.data();
  const std::size_t size = Text.size();
  const std::uint64_t keptAbove = (PrefixCountMask - Level) * EachByte;
  std::uint64_t carryBreak = 0x80;  // Begin follows a line end
  std::uint64_t carryCR = 0;
  for (std::size_t at = Begin; at < Limit; at += 8) {
    std::uint64_t bytes = 0;
    std::uint64_t live = HighBits;
    if (size - at >= 8) {
      bytes = LoadLittleEndian(text + at);
    } else {
      char last[8] = {};
      std::memcpy(last, text + at, size - at);
      bytes = LoadLittleEndian(last);
      live = HighBits >> (8 * (8 - (size - at)));
    }
    const std::uint64_t cr = EqualByteBits(bytes, '\r');
    const std::uint64_t lf = EqualByteBits(bytes, '\n');
    const std::uint64_t breaks = cr | lf;
    const std::uint64_t flags = bytes & HighBits;
    const std::uint64_t afterBreak = (breaks << 8) | carryBreak;
    const std::uint64_t afterCR = (cr << 8) | carryCR;
    const bool sound = ((LowerLetterBits(bytes) | breaks | flags) & live) == live &&
                       (flags & ~afterBreak & live) == 0 &&
                       (afterBreak & ~flags & live) == (lf & afterCR & live);
    if (!sound) return false;
    // Bit 4 of a byte is set where the flag's kept count is above Level.
    const std::uint64_t keptMore = ((bytes & (PrefixCountMask * EachByte)) + keptAbove) << 3;
    if (const std::uint64_t anchors = flags & ~keptMore & live; anchors != 0) {
      const std::size_t begin = at + static_cast<std::size_t>(std::countr_zero(anchors)) / 8;
      if (begin >= Limit) return true;
      const std::optional<TLine> line = ReadLine(begin);
      if (line) Found = Decoded(*line);
      return Found.has_value();
    }
    carryBreak = (breaks >> 56) & 0x80;
    carryCR = (cr >> 56) & 0x80;
  }
  return true;
}

std::optional<TBisectAnswer> TBisection::Answer() {
  // Below: the last line known below the sought word; NotBelow: the first known not below it.
  // Between them, every word shares the sought word's first `level` letters.
  std::optional<TAnchor> below;
  std::optional<TAnchor> notBelow;
  std::size_t low = 0;
  std::size_t high = Text.size();
  for (std::size_t level = 0;; ++level) {
    while (low < high) {
      const std::size_t middle = low + (high - low) / 2;
      const std::optional<std::size_t> start = LineStartFrom(middle);
      if (!start) return std::nullopt;
      std::optional<TAnchor> anchor;
      if (!FindAnchor(*start, high, level, anchor)) return std::nullopt;
      if (!anchor) {
        high = middle;
      } else if (anchor->Word < Sought) {
        low = anchor->Line.Next;
        below = std::move(anchor);
      } else {
        // No line from the middle up to this one could be decoded: none of them is the first.
        high = middle;
        notBelow = std::move(anchor);
      }
    }
    // Lines between the two keep more letters than `level`, so they share those of Below up to
    // one more; only when that one is the sought word's too may the word lie among them.
    const std::size_t end = notBelow ? notBelow->Line.Begin : Text.size();
    if (!below || level == MaxPrefixCount || below->Line.Next >= end ||
        below->Word.size() <= level || level >= Sought.size() ||
        below->Word[level] != Sought[level])
      break;
    low = below->Line.Next;
    high = end;
  }
  if (!notBelow || notBelow->Word != Sought) return TBisectAnswer{};
  const unsigned char flag = notBelow->Line.Flag;
  return TBisectAnswer{true, (flag & AttrABit) != 0, (flag & AttrBBit) != 0,
                       (flag & AttrCBit) != 0};
}

}  // namespace

std::optional<TBisectAnswer> BisectEncodedList(std::string_view Text, std::string_view Word) {
  // The encoded form's text ends at its first NUL: looking for one reads every byte, but at the
  // speed of memory rather than of lines.
  if (const void* nul = std::memchr(Text.data(), '\0', Text.size()))
    Text = Text.substr(0, static_cast<std::size_t>(static_cast<const char*>(nul) - Text.data()));
  if (Text.empty() || !IsFlag(Text.front())) return std::nullopt;
  std::string sought(Word);
  for (char& c : sought)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  for (const char c : sought)
    if (!IsWordLetter(c)) return TBisectAnswer{};
  if (sought.empty() || sought.size() > LongestFindable) return TBisectAnswer{};
  return TBisection(Text, sought).Answer();
}

}  // namespace UDict
