// The letters of a year's puzzles, kept varied: each letter has a budget of days for the year,
// as many as its words may be answers but no more than a cap that every letter shares, and a
// day's ten letters are drawn so that each letter keeps the pace of its budget while it
// alternates with the others as much as it can.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace U_Zarnel {

constexpr int LetterCount = 26;
// A chance of one, in the whole numbers a letter is drawn by.
constexpr std::uint64_t CertainChance = 1 << 16;

// Where a year's letters stand on a day, per letter from A to Z.
struct TLetterYear {
  std::array<int, LetterCount> Answers{};  // that its words may give in the year, three a word
  std::array<int, LetterCount> Given{};    // days it has been on so far
  std::array<bool, LetterCount> OnDayBefore{};
  int Days = 0;      // of the year
  int DaysLeft = 0;  // this day and those after it in the year
};

// The most days a letter may be on in a year of Days days, where each may be on at most the
// days in Budgets: the least that still gives ten letters a day, or Days when none does.
int LetterCap(const std::array<int, LetterCount>& Budgets, int Days);

// The chance, out of CertainChance, that a letter with Budget days still to be on in DaysLeft
// days is on today, so that it keeps its pace: a letter on at most every other day is not on two
// days running, one on more is not off two days running.
std::uint64_t PaceChance(int Budget, int DaysLeft, bool OnDayBefore);

// The weights, per letter from A to Z, that the day's ten letters are drawn by.
std::vector<std::uint64_t> LetterWeights(const TLetterYear& Year);

}  // namespace U_Zarnel
