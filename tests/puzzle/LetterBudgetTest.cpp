// The letters' budgets of a year of dates, on hand-made years: the cap that every letter shares,
// the chance that keeps a letter's pace while it alternates, and the weights a day's letters are
// drawn by.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "LetterBudget.h"

namespace U_Zarnel::Testing {
namespace {

constexpr std::size_t Index(char Letter) {
  return static_cast<std::size_t>(Letter - 'A');
}

TEST(LetterBudgetTest, TheCapIsTheLeastThatFillsTenLettersADay) {
  struct TCase {
    const char* What;
    std::array<int, LetterCount> Budgets;
    int Days;
    int Cap;
  };
  // Ten days need 100 letter-days.
  const TCase Cases[] = {
      {"four large letters share what eight small ones leave",
       {30, 30, 30, 30, 8, 8, 8, 8, 8, 8, 8, 8},
       10,
       9},
      {"twelve letters of ten days each", {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, 10, 9},
      {"ten letters must be on every day", {10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, 10, 10},
      {"too few letters: every day", {50, 50, 50}, 10, 10},
  };
  for (const TCase& Case : Cases)
    EXPECT_EQ(LetterCap(Case.Budgets, Case.Days), Case.Cap) << Case.What;
}

// A letter's chance on a day after one with it and after one without: the days it is on in the
// long run are its budget's share of the days left, and it is on two days running no more often
// than it must be, on twice its share less one of the days.
TEST(LetterBudgetTest, ThePaceKeepsTheBudgetsShareAndAlternates) {
  constexpr int DaysLeft = 20;
  for (int Budget = 0; Budget <= DaysLeft; ++Budget) {
    SCOPED_TRACE(Budget);
    const double After = 1.0 * PaceChance(Budget, DaysLeft, true) / CertainChance;
    const double NotAfter = 1.0 * PaceChance(Budget, DaysLeft, false) / CertainChance;
    const double Share = 1.0 * Budget / DaysLeft;
    const double OnInTheLongRun = NotAfter / (1 + NotAfter - After);
    EXPECT_NEAR(OnInTheLongRun, Share, 1e-4);
    EXPECT_NEAR(OnInTheLongRun * After, std::max(0.0, 2 * Share - 1), 1e-4);
  }
  EXPECT_EQ(PaceChance(30, DaysLeft, true), CertainChance) << "more days due than left";
  EXPECT_EQ(PaceChance(-2, DaysLeft, false), 0u) << "a budget overspent";
}

// Fourteen letters over 100 days: two of 200 words each, twelve of 27; each may be on 72 days.
TLetterYear HandMadeYear() {
  TLetterYear Year;
  Year.Days = 100;
  Year.DaysLeft = 100;
  for (const char Letter : {'E', 'S'}) Year.Answers[Index(Letter)] = 600;
  for (const char Letter : {'A', 'B', 'D', 'G', 'H', 'K', 'L', 'M', 'N', 'P', 'T', 'Y'})
    Year.Answers[Index(Letter)] = 81;
  return Year;
}

TEST(LetterBudgetTest, ALetterOfManyWordsIsDrawnAsItsCapAllowsNotAsItsWords) {
  const auto Weights = LetterWeights(HandMadeYear());
  // S has seven times the words of A, and a chance to match: drawn by its words, S would be on
  // every day; drawn by its cap, hardly more often than A.
  EXPECT_LT(Weights[Index('S')], Weights[Index('A')] * 5 / 4);
  EXPECT_GT(Weights[Index('S')], Weights[Index('A')]);
  EXPECT_EQ(Weights[Index('C')], 0u) << "a letter without words";
}

TEST(LetterBudgetTest, TheDayBeforeAndThePaceSoFarMoveALetter) {
  const TLetterYear Start = HandMadeYear();
  const auto Before = LetterWeights(Start);

  TLetterYear AfterS = Start;
  AfterS.OnDayBefore[Index('S')] = true;
  EXPECT_LT(LetterWeights(AfterS)[Index('S')], Before[Index('S')] * 3 / 4);

  // Half-way through, A has been on 20 days and B on 50: A is behind its 72, B ahead.
  TLetterYear HalfWay = Start;
  HalfWay.DaysLeft = 50;
  HalfWay.Given[Index('A')] = 20;
  HalfWay.Given[Index('B')] = 50;
  HalfWay.OnDayBefore[Index('A')] = HalfWay.OnDayBefore[Index('B')] = true;
  const auto Then = LetterWeights(HalfWay);
  EXPECT_GT(Then[Index('A')], Then[Index('B')] * 2);

  // On the last day the budgets are spent or not, and the answers left decide.
  TLetterYear LastDay = Start;
  LastDay.DaysLeft = 1;
  LastDay.Given[Index('S')] = 72;
  LastDay.Given[Index('A')] = 72;
  const auto Last = LetterWeights(LastDay);
  EXPECT_GT(Last[Index('S')], Last[Index('A')] * 50);
}

}  // namespace
}  // namespace U_Zarnel::Testing
