// The text of a year's file of dated answers (see DatedAnswers.h), written and read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "zarnel/puzzle/Solver.h"

namespace U_Zarnel {

// The file of a word pool of Fingerprint whose words are Accepted (TWordPool::AcceptedWords), with
// the answers of every date of Year from 1 January.
std::string DatedYearText(int Year, std::uint64_t Fingerprint, const std::vector<bool>& Accepted,
                          const std::vector<TSolution>& Days);

// What Text, the file of Year, holds: the fingerprint of the pool it was made with, the words that
// pool's AcceptedWords gave and the answers of the year's dates, each date's in the order of its
// beginnings; or, with none of them, what makes the text unusable ("cut short after 200 of the
// year's 365 dates"). The file's own check is checked here, its fingerprint by the caller.
struct TDatedYear {
  std::uint64_t Fingerprint = 0;
  std::vector<bool> Accepted;
  std::vector<TSolution> Days;
  std::string Fault;
};
TDatedYear ReadDatedYear(std::string_view Text, int Year);

}  // namespace U_Zarnel
