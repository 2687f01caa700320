// The puzzle of a date: its seed, its level and its title.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "zarnel/puzzle/Level.h"

namespace U_Zarnel {

struct TDate {
  int Year;
  int Month;  // 1 to 12
  int Day;    // 1 to the month's length
};

// A date written YYYY-MM-DD (year 0001 to 9999), or nullopt.
std::optional<TDate> ParseDate(std::string_view Text);
// What is wrong with a date written Text, after the text: "2024-02-30: February 2024 has 29 days",
// "2026-13-01: there is no month 13", "26.12.2026: a date is written YYYY-MM-DD"; empty for a date
// that ParseDate reads.
std::string DateFault(std::string_view Text);
// The date of the local calendar now.
TDate Today();

// Days counted from 1 January 1970 (negative before), and back.
std::int64_t DayNumber(const TDate& Date);
TDate DateOfDay(std::int64_t Day);

// The week's levels: Monday and Tuesday easy, Wednesday and Thursday medium, Friday to Sunday
// hard, so that the week builds up to its weekend.
TLevel LevelOfDate(const TDate& Date);

// "2026-12-23", as ParseDate reads it and links and zarnel-dic generate --date write it.
std::string IsoDate(const TDate& Date);
// "23 December 2026".
std::string DateName(const TDate& Date);
// "Puzzle of 23 December 2026, hard".
std::string DateTitle(const TDate& Date, TLevel Level);
// A seed of its own for every date: YYYYMMDD as a number, with bit 62 set so that it stays
// apart from the small seeds given by hand.
std::uint64_t DateSeed(const TDate& Date);
// "Puzzle 42, hard".
std::string SeedTitle(std::uint64_t Seed, TLevel Level);

}  // namespace U_Zarnel
