#include "LetterBudget.h"

#include <algorithm>

namespace U_Zarnel {

namespace {

constexpr int LettersADay = 10;
// A year's budgets leave a twentieth of every letter's answers unused, so that its last weeks keep
// words of every letter to make their puzzles with.
constexpr int BudgetShare = 19;
constexpr int BudgetShareOf = 20;
// The pace weighs this many times the share of the words left, until the year's last days: as the
// budgets run out they leave too few letters to choose from, so the words left take over.
constexpr int PaceWeight = 31;

}  // namespace

int LetterCap(const std::array<int, LetterCount>& Budgets, int Days) {
  const auto Fills = [&](int Cap) {
    int Sum = 0;
    for (const int Budget : Budgets) Sum += std::min(Budget, Cap);
    return Sum >= LettersADay * Days;
  };
  int Low = 0;
  int High = Days;
  while (Low < High) {
    const int Middle = (Low + High) / 2;
    if (Fills(Middle)) {
      High = Middle;
    } else {
      Low = Middle + 1;
    }
  }
  return High;
}

std::uint64_t PaceChance(int Budget, int DaysLeft, bool OnDayBefore) {
  const auto Days = static_cast<std::uint64_t>(std::max(DaysLeft, 1));
  const auto Due = std::min(static_cast<std::uint64_t>(std::max(Budget, 0)), Days);
  if (2 * Due <= Days) return OnDayBefore ? 0 : CertainChance * Due / (Days - Due);
  return OnDayBefore ? CertainChance * (2 * Due - Days) / Due : CertainChance;
}

std::vector<std::uint64_t> LetterWeights(const TLetterYear& Year) {
  std::array<int, LetterCount> Budgets{};
  std::uint64_t AnswersLeft = 0;
  for (std::size_t Letter = 0; Letter < LetterCount; ++Letter) {
    Budgets[Letter] = Year.Answers[Letter] * BudgetShare / BudgetShareOf;
    AnswersLeft +=
        static_cast<std::uint64_t>(std::max(Year.Answers[Letter] - Year.Given[Letter], 0));
  }
  const int Cap = LetterCap(Budgets, Year.Days);
  const auto Pace = static_cast<std::uint64_t>(std::clamp(Year.DaysLeft - 1, 0, PaceWeight));
  std::vector<std::uint64_t> Weights(LetterCount);
  for (std::size_t Letter = 0; Letter < LetterCount; ++Letter) {
    const int Budget = std::min(Budgets[Letter], Cap) - Year.Given[Letter];
    const auto Left =
        static_cast<std::uint64_t>(std::max(Year.Answers[Letter] - Year.Given[Letter], 0));
    const std::uint64_t Share =
        AnswersLeft == 0 ? 0 : CertainChance * LettersADay * Left / AnswersLeft;
    Weights[Letter] = Pace * PaceChance(Budget, Year.DaysLeft, Year.OnDayBefore[Letter]) + Share;
  }
  return Weights;
}

}  // namespace U_Zarnel
