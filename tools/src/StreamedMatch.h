// match over a whole encoded list read where the file lies, in one pass shared among threads,
// with no store made.
#pragma once

#include <optional>
#include <string>

namespace ZarnelDic {

// The lines of the words of Pattern in List, in list order; none when List is no regular file
// holding an encoded list that keeps the rules, or the pattern is bad, for the whole load to
// answer and tell what is wrong as it always does.
std::optional<std::string> StreamedMatch(const std::string& List, const std::string& Pattern);

}  // namespace ZarnelDic
