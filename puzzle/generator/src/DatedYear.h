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

// The accepted words and the answers of the dates of Year in Text, each date's in the order of
// its beginnings; or, with neither, what makes the text unusable for a word pool of Fingerprint
// with AcceptedCount words ("cut short after 200 of the year's 365 dates").
struct TDatedYear {
  std::vector<bool> Accepted;
  std::vector<TSolution> Days;
  std::string Fault;
};
TDatedYear ReadDatedYear(std::string_view Text, int Year, std::uint64_t Fingerprint,
                         std::size_t AcceptedCount);

}  // namespace U_Zarnel
