#include "zarnel/dictionary/FileBisect.h"

#include <cstddef>
#include <string>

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
  // Most lines are passed over: their bytes are checked as they are passed, in one loop.
  const char* const text = Text.data();
  const std::size_t size = Text.size();
  for (std::size_t at = Begin; at < Limit;) {
    const auto flag = static_cast<unsigned char>(text[at]);
    if ((flag & EntryMarkBit) == 0) return false;
    if ((flag & PrefixCountMask) <= Level) {
      const std::optional<TLine> line = ReadLine(at);
      if (line) Found = Decoded(*line);
      return Found.has_value();
    }
    ++at;
    while (at < size && IsWordLetter(text[at])) ++at;
    if (at == size) break;
    if (!IsBreak(text[at])) return false;
    at += text[at] == '\r' && at + 1 < size && text[at + 1] == '\n' ? 2 : 1;
    if (at < size && IsBreak(text[at])) return false;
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
