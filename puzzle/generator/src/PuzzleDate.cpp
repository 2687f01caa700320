/*
 * Reads, counts and names calendar dates, and derives a date puzzle's level, title and seed from
 * them. DayNumber and DateOfDay are each other's inverse and carry the date arithmetic; the
 * weekday that sets the level comes from the day number too. ReadDate does the checking for both
 * ParseDate and DateFault, so the two cannot disagree about a text.
 */
#include "zarnel/puzzle/PuzzleDate.h"

#include <array>
#include <ctime>

namespace U_Zarnel {

namespace {

constexpr std::array<std::string_view, 12> MonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// 2028 and 2000 are leap years, 1900 is not.
bool IsLeapYear(int Year) {
  return (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0;
}

// Month must be 1 to 12, as it indexes the table; ReadDate makes sure of that before it calls.
int MonthLength(int Year, int Month) {
  constexpr std::array<int, 12> Lengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return Month == 2 && IsLeapYear(Year) ? 29 : Lengths[static_cast<std::size_t>(Month - 1)];
}

// Has no check for overflow; its callers pass two or four characters. Signs and spaces are
// refused.
std::optional<int> Digits(std::string_view Text) {
  int Number = 0;
  for (const char Character : Text) {
    if (Character < '0' || Character > '9') return std::nullopt;
    Number = Number * 10 + (Character - '0');
  }
  return Number;
}

// The date written Text, or nullopt with what is wrong with it in Fault.
std::optional<TDate> ReadDate(std::string_view Text, std::string& Fault) {
  const std::string Given = Text.empty() ? "''" : std::string(Text);
  const auto Refuse = [&](const std::string& Why) {
    Fault = Given + ": " + Why;
    return std::nullopt;
  };
  // The length is tested first, so the indexing and the substrings stay in range. Leading zeros
  // are required: "2027-1-5" is refused.
  const bool Shaped = Text.size() == 10 && Text[4] == '-' && Text[7] == '-';
  const auto Year = Shaped ? Digits(Text.substr(0, 4)) : std::nullopt;
  const auto Month = Shaped ? Digits(Text.substr(5, 2)) : std::nullopt;
  const auto Day = Shaped ? Digits(Text.substr(8, 2)) : std::nullopt;
  if (!Year || !Month || !Day) return Refuse("a date is written YYYY-MM-DD");
  if (*Year < 1) return Refuse("there is no year 0");
  if (*Month < 1 || *Month > 12) return Refuse("there is no month " + std::to_string(*Month));
  if (*Day < 1) return Refuse("there is no day 0");
  const int Length = MonthLength(*Year, *Month);
  if (*Day > Length) {
    return Refuse(std::string(MonthNames[static_cast<std::size_t>(*Month - 1)]) + " " +
                  std::to_string(*Year) + " has " + std::to_string(Length) + " days");
  }
  return TDate{*Year, *Month, *Day};
}

}  // namespace

std::optional<TDate> ParseDate(std::string_view Text) {
  std::string Fault;
  return ReadDate(Text, Fault);
}

// Empty when Text is a proper date.
std::string DateFault(std::string_view Text) {
  std::string Fault;
  ReadDate(Text, Fault);
  return Fault;
}

// The proleptic Gregorian calendar's days, counted in eras of 400 years, which all have the same
// number of days.
std::int64_t DayNumber(const TDate& Date) {
  // Years are counted from March, so that a leap day is the last day of its year; January and
  // February belong to the year before.
  const std::int64_t Year = Date.Year - (Date.Month <= 2 ? 1 : 0);
  // Division rounds towards zero, so negative years are shifted first to round down.
  const std::int64_t Era = (Year >= 0 ? Year : Year - 399) / 400;
  const std::int64_t YearOfEra = Year - Era * 400;
  const std::int64_t MonthFromMarch = (Date.Month + 9) % 12;
  // The fraction gives the days before a month counted from March: 0 for March, 31 for April, 61
  // for May.
  const std::int64_t DayOfYear = (153 * MonthFromMarch + 2) / 5 + Date.Day - 1;
  const std::int64_t DayOfEra = YearOfEra * 365 + YearOfEra / 4 - YearOfEra / 100 + DayOfYear;
  // An era has 146097 days, and the last number makes 1 January 1970 day 0: era 4 gives 584388,
  // the day within it is 135080, together 719468.
  return Era * 146097 + DayOfEra - 719468;
}

TDate DateOfDay(std::int64_t Day) {
  Day += 719468;
  const std::int64_t Era = (Day >= 0 ? Day : Day - 146096) / 146097;
  const std::int64_t DayOfEra = Day - Era * 146097;
  // Takes out the leap days before dividing by 365. The era's last day, 146096, becomes 145999 and
  // so falls in year 399, not 400.
  const std::int64_t YearOfEra =
      (DayOfEra - DayOfEra / 1460 + DayOfEra / 36524 - DayOfEra / 146096) / 365;
  const std::int64_t DayOfYear = DayOfEra - (365 * YearOfEra + YearOfEra / 4 - YearOfEra / 100);
  // Undoes the month formula of DayNumber: day 305 gives 9, December, and day 306 gives 10,
  // January.
  const std::int64_t MonthFromMarch = (5 * DayOfYear + 2) / 153;
  const int Month = static_cast<int>(MonthFromMarch < 10 ? MonthFromMarch + 3 : MonthFromMarch - 9);
  const std::int64_t Year = YearOfEra + Era * 400 + (Month <= 2 ? 1 : 0);
  return {static_cast<int>(Year), Month,
          static_cast<int>(DayOfYear - (153 * MonthFromMarch + 2) / 5 + 1)};
}

// Monday and Tuesday are easy, Wednesday and Thursday medium, the other days hard. The second
// remainder keeps days before 1970 within 0 to 6: day -4 gives -1, then 6, a Sunday.
TLevel LevelOfDate(const TDate& Date) {
  // 1 January 1970 was a Thursday; Monday is 0.
  const std::int64_t Weekday = ((DayNumber(Date) + 3) % 7 + 7) % 7;
  if (Weekday <= 1) return TLevel::Easy;
  if (Weekday <= 3) return TLevel::Medium;
  return TLevel::Hard;
}

// The date in the local time zone, so it can differ between machines at the same moment. The tm
// fields count years from 1900 and months from 0.
TDate Today() {
  const std::time_t Now = std::time(nullptr);
  std::tm Local{};
  localtime_r(&Now, &Local);
  return {Local.tm_year + 1900, Local.tm_mon + 1, Local.tm_mday};
}

// Written by hand: a page that reads a year's dates makes hundreds of these.
std::string IsoDate(const TDate& Date) {
  std::string Text = "0000-00-00";
  // Writes digits leftwards from End over the zeros, so 5 becomes "05". Each number must fit its
  // field, the year from 0 to 9999.
  const auto Put = [&Text](std::size_t End, int Number) {
    for (std::size_t At = End; Number != 0; Number /= 10)
      Text[--At] = static_cast<char>('0' + Number % 10);
  };
  Put(4, Date.Year);
  Put(7, Date.Month);
  Put(10, Date.Day);
  return Text;
}

std::string DateName(const TDate& Date) {
  return std::to_string(Date.Day) + " " +
         std::string(MonthNames[static_cast<std::size_t>(Date.Month - 1)]) + " " +
         std::to_string(Date.Year);
}

std::string DateTitle(const TDate& Date, TLevel Level) {
  return "Puzzle of " + DateName(Date) + ", " + std::string(LevelName(Level));
}

// Distinct for each date: 1 January 2027 gives 20270101 with bit 62 set as well,
// 4611686018447658005, far above small seeds typed by hand.
std::uint64_t DateSeed(const TDate& Date) {
  const auto Number = static_cast<std::uint64_t>(Date.Year * 10000 + Date.Month * 100 + Date.Day);
  return (std::uint64_t{1} << 62) | Number;
}

std::string SeedTitle(std::uint64_t Seed, TLevel Level) {
  return "Puzzle " + std::to_string(Seed) + ", " + std::string(LevelName(Level));
}

}  // namespace U_Zarnel
