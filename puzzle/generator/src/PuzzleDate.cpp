#include "zarnel/puzzle/PuzzleDate.h"

#include <array>
#include <ctime>

namespace U_Zarnel {

namespace {

constexpr std::array<std::string_view, 12> MonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

bool IsLeapYear(int Year) {
  return (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0;
}

int MonthLength(int Year, int Month) {
  constexpr std::array<int, 12> Lengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return Month == 2 && IsLeapYear(Year) ? 29 : Lengths[static_cast<std::size_t>(Month - 1)];
}

std::optional<int> Digits(std::string_view Text) {
  int Number = 0;
  for (const char Character : Text) {
    if (Character < '0' || Character > '9') return std::nullopt;
    Number = Number * 10 + (Character - '0');
  }
  return Number;
}

}  // namespace

std::optional<TDate> ParseDate(std::string_view Text) {
  if (Text.size() != 10 || Text[4] != '-' || Text[7] != '-') return std::nullopt;
  const auto Year = Digits(Text.substr(0, 4));
  const auto Month = Digits(Text.substr(5, 2));
  const auto Day = Digits(Text.substr(8, 2));
  if (!Year || !Month || !Day || *Year < 1 || *Month < 1 || *Month > 12 || *Day < 1 ||
      *Day > MonthLength(*Year, *Month)) {
    return std::nullopt;
  }
  return TDate{*Year, *Month, *Day};
}

TDate Today() {
  const std::time_t Now = std::time(nullptr);
  std::tm Local{};
  localtime_r(&Now, &Local);
  return {Local.tm_year + 1900, Local.tm_mon + 1, Local.tm_mday};
}

std::string DateName(const TDate& Date) {
  return std::to_string(Date.Day) + " " +
         std::string(MonthNames[static_cast<std::size_t>(Date.Month - 1)]) + " " +
         std::to_string(Date.Year);
}

std::string DateTitle(const TDate& Date) {
  return "Puzzle of " + DateName(Date);
}

std::uint64_t DateSeed(const TDate& Date) {
  const auto Number = static_cast<std::uint64_t>(Date.Year * 10000 + Date.Month * 100 + Date.Day);
  return (std::uint64_t{1} << 62) | Number;
}

std::string SeedTitle(std::uint64_t Seed) {
  return "Puzzle " + std::to_string(Seed);
}

}  // namespace U_Zarnel
