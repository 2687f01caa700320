/*
 * Writes a year's dated answers as lines of text and reads them back, whole or for one date. The
 * text is a heading, the line of accepted words, then one line a day from 1 January, so a line's
 * position gives its date. DatedAnswersText makes the year's puzzles and hands them to
 * DatedYearText. ReadDatedYear goes through the whole text and gives its contents or a fault,
 * while DatedAnswersPuzzle reads a single date's line and builds a puzzle from it. The writing and
 * reading sides share one layout and one check, so they must change together.
 */
#include "zarnel/puzzle/DatedAnswers.h"

#include <algorithm>
#include <charconv>

#include "DatedYear.h"
#include "Fingerprint.h"
#include "WordPool.h"
#include "zarnel/puzzle/DatePuzzles.h"
#include "zarnel/puzzle/PuzzleDate.h"

namespace U_Zarnel {

namespace {

// The heading is matched before the edition is read, so after a change here older files are
// refused as no dated answers at all, not as another edition.
constexpr std::string_view Heading = "Zarnel dated answers: ";
constexpr std::string_view AcceptedHeading = "accepted ";
// Six bits a character, the first bit the highest.
constexpr std::string_view Digits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Must fit the length of Digits: 64 characters are 2 to the power of 6.
constexpr std::size_t DigitBits = 6;
// "2027-01-01" and ten times " WORD".
constexpr std::size_t DateLength = 10;
constexpr std::size_t LineLength = DateLength + WordLineCount * 5;

// Fills the 16 digits from the right, so 255 ends in "ff" after fourteen zeros and 0 stays all
// zeros. A 64-bit number has at most 16 hex digits, so Digit cannot run past the front.
std::string Hex(std::uint64_t Number) {
  std::string Text(16, '0');
  for (auto Digit = Text.rbegin(); Number != 0; ++Digit, Number >>= 4)
    *Digit = "0123456789abcdef"[Number & 15];
  return Text;
}

std::int64_t FirstDay(int Year) {
  return DayNumber({Year, 1, 1});
}

// The distance between two New Year's Days, which takes leap years into account: 365 for 2027, 366
// for 2028.
std::size_t DaysIn(int Year) {
  return static_cast<std::size_t>(FirstDay(Year + 1) - FirstDay(Year));
}

// The whole of Text must be the number: from_chars stops at the first character it cannot use, so
// "12x" is refused by comparing Stop with the end. A number too large for TNumber is refused
// through Error.
template <typename TNumber>
bool ReadNumber(std::string_view Text, TNumber& Number, int Base) {
  const auto [Stop, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Number, Base);
  return !Text.empty() && Error == std::errc() && Stop == Text.data() + Text.size();
}

// "COUNT DIGITS".
std::string AcceptedText(const std::vector<bool>& Accepted) {
  std::string Text;
  for (std::size_t First = 0; First < Accepted.size(); First += DigitBits) {
    std::size_t Value = 0;
    // Bits past the end count as 0, to fill up the last digit. The 8 bits 10000011 become 100000
    // and 110000, that is 32 and 48, written "8 gw".
    for (std::size_t Bit = First; Bit < First + DigitBits; ++Bit)
      Value = Value << 1 | (Bit < Accepted.size() && Accepted[Bit] ? 1 : 0);
    Text += Digits[Value];
  }
  return std::to_string(Accepted.size()) + " " + Text;
}

// The bits of Text, "COUNT DIGITS", or nothing when it is not such a text.
std::vector<bool> ReadAccepted(std::string_view Text) {
  const std::size_t Space = Text.find(' ');
  std::size_t Count = 0;
  if (Space == std::string_view::npos || !ReadNumber(Text.substr(0, Space), Count, 10)) return {};
  const std::string_view Written = Text.substr(Space + 1);
  if (Written.size() != (Count + DigitBits - 1) / DigitBits) return {};
  std::vector<bool> Accepted;
  for (const char Digit : Written) {
    const std::size_t Value = Digits.find(Digit);
    if (Value == std::string_view::npos) return {};
    // Takes the highest bit first, as AcceptedText put it in; the test comes before the decrement,
    // so Bit runs from 5 down to 0.
    for (std::size_t Bit = DigitBits; Bit-- > 0;) Accepted.push_back((Value >> Bit & 1) != 0);
  }
  // The last digit's bits past the count are 0.
  if (std::find(Accepted.begin() + static_cast<long>(Count), Accepted.end(), true) !=
      Accepted.end()) {
    return {};
  }
  // Drops the filling bits: a count of 8 is written in two digits, which give 12 bits.
  Accepted.resize(Count);
  return Accepted;
}

// Of the accepted words' line as written after its heading, and of the answers.
std::uint64_t CheckOf(std::string_view Accepted, const std::vector<TSolution>& Days) {
  TFingerprint Hash;
  Hash.Add(Accepted);
  // The words go in without separators, which is unambiguous for answers read by ReadDay, as each
  // has four letters. Dates are not hashed; ReadDay compares them with the expected ones instead.
  for (const TSolution& Answers : Days) {
    for (const std::string& Word : Answers) Hash.Add(Word);
  }
  return Hash.Value();
}

std::string HeadingLine(int Year, std::uint64_t Fingerprint, std::uint64_t Check) {
  return std::string(Heading) + "edition " + std::to_string(DatedAnswersEdition) + ", year " +
         std::to_string(Year) + ", words " + Hex(Fingerprint) + ", check " + Hex(Check);
}

// The lines of Text, each without its line break; a last line without one is kept, so that a
// text cut short within a line shows as such.
std::vector<std::string_view> LinesOf(std::string_view Text) {
  // The lines are views into Text, which must outlive them.
  std::vector<std::string_view> Lines;
  while (!Text.empty()) {
    const std::size_t End = std::min(Text.find('\n'), Text.size());
    std::string_view Line = Text.substr(0, End);
    // A text whose line breaks became "\r\n" therefore reads the same.
    if (Line.ends_with('\r')) Line.remove_suffix(1);
    Lines.push_back(Line);
    // The last line may have no break to skip, hence the limit. A text that ends in a break gives
    // no extra empty line.
    Text.remove_prefix(std::min(End + 1, Text.size()));
  }
  return Lines;
}

// The heading's four fields, "edition 1", "year 2027", "words HEX", "check HEX", each value as
// written; empty when the line is no such heading.
std::vector<std::string_view> HeadingValues(std::string_view Line) {
  constexpr std::string_view Names[] = {"edition ", "year ", "words ", "check "};
  if (!Line.starts_with(Heading)) return {};
  Line.remove_prefix(Heading.size());
  std::vector<std::string_view> Values;
  // The fields must come in this order, separated by ", ". A value may be empty here; ReadNumber
  // refuses it later.
  for (const std::string_view Name : Names) {
    if (!Values.empty()) {
      if (!Line.starts_with(", ")) return {};
      Line.remove_prefix(2);
    }
    if (!Line.starts_with(Name)) return {};
    Line.remove_prefix(Name.size());
    const std::size_t End = std::min(Line.find(','), Line.size());
    Values.push_back(Line.substr(0, End));
    Line.remove_prefix(End);
  }
  // Anything left over, such as a comma after the check, makes the line no heading.
  return Line.empty() ? Values : std::vector<std::string_view>{};
}

bool IsAnswer(std::string_view Word) {
  return Word.size() == 4 && std::all_of(Word.begin(), Word.end(), [](char Letter) {
           return Letter >= 'A' && Letter <= 'Z';
         });
}

// The ten answers of a line of Date, or false.
bool ReadDay(std::string_view Line, const TDate& Date, TSolution& Answers) {
  // The length is compared first, so the fixed positions below all lie within the line: word 0 has
  // its space at 10 and its letters at 11 to 14, word 1 its space at 15.
  if (Line.size() != LineLength || Line.substr(0, DateLength) != IsoDate(Date)) return false;
  for (std::size_t Index = 0; Index < WordLineCount; ++Index) {
    const std::size_t At = DateLength + Index * 5;
    Answers[Index] = std::string(Line.substr(At + 1, 4));
    if (Line[At] != ' ' || !IsAnswer(Answers[Index])) return false;
  }
  return true;
}

}  // namespace

// A relative name; DatedAnswersBeside puts the word list's folder before it.
std::string DatedYearFileName(int Year) {
  return "days/" + std::to_string(Year) + ".txt";
}

// Days[0] is taken as 1 January and each next entry as the following day, so a gap in Days would
// shift all later answers to wrong dates.
std::string DatedYearText(int Year, std::uint64_t Fingerprint, const std::vector<bool>& Accepted,
                          const std::vector<TSolution>& Days) {
  const std::string Written = AcceptedText(Accepted);
  std::string Text = HeadingLine(Year, Fingerprint, CheckOf(Written, Days)) + "\n" +
                     std::string(AcceptedHeading) + Written + "\n";
  for (std::size_t Index = 0; Index < Days.size(); ++Index) {
    Text += IsoDate(DateOfDay(FirstDay(Year) + static_cast<std::int64_t>(Index)));
    for (const std::string& Word : Days[Index]) Text += " " + Word;
    Text += "\n";
  }
  return Text;
}

TDatedYear ReadDatedYear(std::string_view Text, int Year) {
  // The result holds the fault alone; whatever was already read into Read is dropped.
  const auto Refuse = [](std::string Fault) { return TDatedYear{0, {}, {}, std::move(Fault)}; };
  const std::vector<std::string_view> Lines = LinesOf(Text);
  const std::vector<std::string_view> Values =
      HeadingValues(Lines.empty() ? std::string_view() : Lines.front());
  int Edition = 0;
  int Made = 0;
  TDatedYear Read;
  std::uint64_t Check = 0;
  if (Values.empty() || !ReadNumber(Values[0], Edition, 10) || !ReadNumber(Values[1], Made, 10) ||
      !ReadNumber(Values[2], Read.Fingerprint, 16) || !ReadNumber(Values[3], Check, 16)) {
    return Refuse("not a file of dated answers");
  }
  // Compared before the year and the lines, so a file of another edition is reported as that and
  // not as damaged.
  if (Edition != DatedAnswersEdition) {
    return Refuse("edition " + std::to_string(Edition) + " of dated answers; this program reads " +
                  "edition " + std::to_string(DatedAnswersEdition));
  }
  if (Made != Year)
    return Refuse("the answers of " + std::to_string(Made) + ", not " + std::to_string(Year));
  // The accepted words' line, then the dates' lines, those ended by a line break: a last line
  // without one was cut.
  constexpr std::size_t FirstDate = 2;
  const std::size_t Days = DaysIn(Year);
  // With fewer than two lines the difference would wrap round to a huge unsigned number, so the
  // size is first raised to 2.
  const std::size_t Written = std::max(Lines.size(), FirstDate) - FirstDate;
  // With 200 whole dates and part of another, Written is 201 and Whole 200. Even a complete last
  // date counts as cut when its line break is missing.
  const std::size_t Whole = Written - (Written > 0 && !Text.ends_with('\n') ? 1 : 0);
  if (Whole < Days) {
    return Refuse("cut short after " + std::to_string(Whole) + " of the year's " +
                  std::to_string(Days) + " dates");
  }
  // From here on Written equals Days, so Lines has exactly Days + 2 entries and the indexing below
  // stays in range.
  if (Written > Days) return Refuse("more lines than the year's dates");
  if (Lines[1].starts_with(AcceptedHeading))
    Read.Accepted = ReadAccepted(Lines[1].substr(AcceptedHeading.size()));
  // One test for three cases: no "accepted " heading, an unreadable list, and a list of no words.
  if (Read.Accepted.empty()) return Refuse("line 2 is not the accepted words");
  Read.Days.resize(Days);
  for (std::size_t Index = 0; Index < Days; ++Index) {
    const TDate Date = DateOfDay(FirstDay(Year) + static_cast<std::int64_t>(Index));
    if (!ReadDay(Lines[FirstDate + Index], Date, Read.Days[Index])) {
      return Refuse("line " + std::to_string(FirstDate + Index + 1) + " is not " + IsoDate(Date) +
                    " and ten answers");
    }
  }
  if (CheckOf(Lines[1].substr(AcceptedHeading.size()), Read.Days) != Check)
    return Refuse("damaged: its answers do not match its check");
  return Read;
}

// Needs only the heading's edition and year and the line of Date; the check, the fingerprint and
// the other dates' lines are not looked at.
std::optional<TPuzzle> DatedAnswersPuzzle(std::string_view Text, const TDate& Date) {
  const std::vector<std::string_view> Lines = LinesOf(Text);
  const std::vector<std::string_view> Values =
      HeadingValues(Lines.empty() ? std::string_view() : Lines.front());
  int Edition = 0;
  int Made = 0;
  if (Values.empty() || !ReadNumber(Values[0], Edition, 10) || !ReadNumber(Values[1], Made, 10) ||
      Edition != DatedAnswersEdition || Made != Date.Year) {
    return std::nullopt;
  }
  // The dates' lines follow the heading and the accepted words'.
  const auto Line = static_cast<std::size_t>(DayNumber(Date) - FirstDay(Date.Year)) + 2;
  TSolution Answers;
  if (Line >= Lines.size() || !ReadDay(Lines[Line], Date, Answers)) return std::nullopt;
  // As every puzzle has them: the file keeps the answers in the order of their beginnings.
  TPuzzle Puzzle;
  Puzzle.Title = DateTitle(Date, LevelOfDate(Date));
  Puzzle.Level = LevelOfDate(Date);
  for (std::size_t Index = 0; Index < WordLineCount; ++Index) {
    Puzzle.Beginnings[Index] = Answers[Index].substr(0, 3);
    Puzzle.Letters += Answers[Index][3];
  }
  // Sorted, so that the order of the letters does not tell which beginning each belongs to.
  std::sort(Puzzle.Letters.begin(), Puzzle.Letters.end());
  return Puzzle;
}

// AddBulk mixes eight bytes at a time and so gives another value than Add would for the same
// bytes; fingerprints to be compared must all come from here.
std::uint64_t WordListFingerprint(std::string_view Bytes) {
  TFingerprint Hash;
  Hash.AddBulk(Bytes);
  return Hash.Value();
}

std::string DatedAnswersText(const TGeneratorWords& Words, std::uint64_t WordList, int Year) {
  std::vector<TSolution> Days;
  // The range covers the whole year because DatedYearText dates the answers by their position
  // alone.
  for (const TGeneratedPuzzle& Made : GenerateDatePuzzles(Words, {Year, 1, 1}, {Year, 12, 31}))
    Days.push_back(Made.Solution);
  const TWordPool Pool(Words);
  return DatedYearText(Year, Pool.Fingerprint(WordList), Pool.AcceptedWords(), Days);
}

}  // namespace U_Zarnel
