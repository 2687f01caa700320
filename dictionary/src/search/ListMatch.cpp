#include "zarnel/dictionary/ListMatch.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>

#include "EntryRules.h"
#include "LineScan.h"
#include "Pattern.h"
#include "TaskTeam.h"
#include "WordOrder.h"
#include "zarnel/dictionary/Entry.h"
#include "zarnel/dictionary/FileForm.h"

namespace UDict {

namespace {

// The rules read 15 bytes past an entry: the lines that end this close to the text's end are
// read from a copy with room after it.
constexpr std::size_t ReadPast = 16;

// What the pattern asks of a word's length and last letter, tested in a few instructions before
// the pattern itself: most words of a list fail here.
class TQuickTest {
 public:
  explicit TQuickTest(const Zarnel::Detail::TPattern& Pattern)
      : Shortest(Pattern.MinLength()),
        Longest(Pattern.HasRun() ? ~std::size_t{0} : Pattern.MinLength()),
        Last(Pattern.LastLetters()) {}

  // Of a word and its last byte, which is no letter where the entry broke a rule.
  bool MayMatch(std::size_t Length, char Byte) const {
    const unsigned slot = static_cast<unsigned char>(Byte) - unsigned{'a'};
    return Length >= Shortest && Length <= Longest && slot < 32 && (Last >> slot & 1) != 0;
  }

 private:
  std::size_t Shortest;
  std::size_t Longest;
  std::uint32_t Last;
};

// The words of Pattern among the entries of the lines of Text, read by Rules from where they are
// left, going to Found; the last line is read too where it lacks a line end.
// REQUIRES: ReadPast readable bytes after Text.
[[gnu::always_inline]] inline void ReadLines(const char* Text, std::size_t Size,
                                             const Zarnel::Detail::TPattern& Pattern,
                                             TEntryRules& Rules, std::string& Found) {
  const TQuickTest quick(Pattern);
  std::size_t entries = 0;
  const auto entry = [&](const char* Line, std::size_t Length) {
    Rules.Check(std::string_view(Line, Length), entries++);
    const std::string_view word = Rules.LastWord();
    // The last letter is the entry's where it has a tail: reading it from the word just written
    // would wait for the write to land.
    if (word.empty() || !quick.MayMatch(word.size(), Length > 1 ? Line[Length - 1] : word.back()) ||
        Pattern.Refusal(word) != 0)
      return;
    Found.append(word);
    Found.push_back('\n');
  };
  std::size_t start = 0;
  ForEachBreak(Text, Size, [&](std::size_t Break) {
    entry(Text + start, Break - start);
    start = AfterLineBreak(Text, Break);
  });
  if (start < Size) entry(Text + start, Size - start);
}

// The flag of an entry that keeps no letters, whatever its attributes.
constexpr unsigned char KeepsNothingMask = EntryMarkBit | PrefixCountMask;
constexpr unsigned char KeepsNothing = EntryMarkBit;

// The line that begins after an LF with an entry that keeps nothing, of the first Size bytes of
// Text, nearest to At and after After; Size when there is none. The one before At is looked for
// in ever longer stretches back, as it lies about half a letter's words away.
std::size_t NearestCut(const char* Text, std::size_t Size, std::size_t After, std::size_t At) {
  const auto next = [&](std::size_t From, std::size_t Before) {
    return NextLineStartingWith(Text, Before, From, KeepsNothingMask, KeepsNothing);
  };
  const std::size_t later = next(At, Size);
  std::size_t earlier = At;
  for (std::size_t back = 4096; earlier == At; back *= 2) {
    const std::size_t from = At - After > back ? At - back : After + 1;
    for (std::size_t found = next(from, At); found < At; found = next(found + 1, At))
      earlier = found;
    if (from == After + 1) break;
  }
  return earlier < At && At - earlier < later - At ? earlier : later;
}

}  // namespace

TListMatch::TListMatch(std::string_view Text, std::string_view Pattern, std::size_t MaxParts)
    : Text(Text), Pattern(std::make_unique<const Zarnel::Detail::TPattern>(Pattern)) {
  // A list the store could not hold, past 4 GiB with the LF a load adds, is left to the load to
  // refuse.
  if (!IsEncodedDicText(Text) || Text.size() >= std::numeric_limits<std::uint32_t>::max()) return;
  // In place up to the last LF that leaves room after it; the rest, whole lines, from a copy.
  std::size_t cut = 0;
  if (Text.size() > ReadPast)
    if (const std::size_t lineFeed = Text.rfind('\n', Text.size() - ReadPast - 1);
        lineFeed != std::string_view::npos)
      cut = lineFeed + 1;
  Rest = Text.substr(cut);
  Rest.append(ReadPast, '\0');
  // Each part from the entry that keeps nothing nearest to where its share of the text begins.
  Cuts.emplace_back();
  for (std::size_t part = 1; part < MaxParts; ++part) {
    const std::size_t share = cut / MaxParts * part;
    if (share <= Cuts.back().Begin) continue;
    const std::size_t begin = NearestCut(Text.data(), cut, Cuts.back().Begin, share);
    if (begin >= cut) break;
    const std::size_t lineEnd = Text.find_first_of("\r\n", begin);
    Cuts.back().End = begin;
    TPart& next = Cuts.emplace_back();
    next.Begin = begin;
    next.First = Text.substr(begin + 1, lineEnd - begin - 1);
  }
  Cuts.back().End = cut;
}

TListMatch::~TListMatch() = default;

[[gnu::flatten]] void TListMatch::Read(std::size_t Part) noexcept {
  TPart& part = Cuts[Part];
  try {
    // Locals, so that they stay in registers while the rules write the word's bytes.
    TEntryRules rules;
    std::string found;
    ReadLines(Text.data() + part.Begin, part.End - part.Begin, *Pattern, rules, found);
    if (Part + 1 == Cuts.size())
      ReadLines(Rest.data(), Rest.size() - ReadPast, *Pattern, rules, found);
    part.Last = rules.LastWord();
    part.Found = std::move(found);
    part.Sound = !rules.FirstBroken();
  } catch (const std::bad_alloc&) {
    part.Sound = false;
  }
}

void TListMatch::ReadAll() {
  if (Cuts.empty()) return;
  TTaskTeam team(std::min(Cuts.size(), LoadThreads()) - 1);
  team.Run(Cuts.size(), [this](std::size_t Part) { Read(Part); });
}

std::optional<std::string> TListMatch::Found() && {
  if (Cuts.empty()) return std::nullopt;
  std::string found;
  for (std::size_t part = 0; part < Cuts.size(); ++part) {
    // The first entry of a part was not held to the order of the word before it.
    if (!Cuts[part].Sound || (part > 0 && Below(Cuts[part].First, Cuts[part - 1].Last)))
      return std::nullopt;
    found += Cuts[part].Found;
  }
  return found;
}

}  // namespace UDict
