// The arguments of one command: operands, and options written "--name value", "--name=value" or
// "--name" alone, or by their short form: "-x value", "-xvalue", "-x", with flags grouped as in
// "-xy". "-h" is "--help"; "--" ends the options, and "-" alone is an operand.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ZarnelDic {

// A command line the tool cannot run; its text says what is wrong.
class EUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TOptionRule {
  std::string_view Name;  // without the leading "--"
  bool TakesValue;
  char Short = 0;  // the letter of the short form, or 0 for none
};

struct TArguments {
  std::vector<std::string> Operands;
  std::map<std::string, std::string, std::less<>> Values;
  std::set<std::string, std::less<>> Flags;
  bool HelpAsked = false;

  bool Has(std::string_view Name) const { return Flags.contains(Name); }
  std::optional<std::string> Value(std::string_view Name) const;
};

// The value of the option Name as a length from 0 to 255, Default when it is not given. Throws
// EUsageError for any other value.
std::uint8_t LengthOption(const TArguments& Arguments, std::string_view Name, std::uint8_t Default);

// Throws EUsageError for an option not in Options, a missing or unwanted value, or an option given
// twice. "--help" is always known.
TArguments ParseArguments(std::span<const std::string> Args, std::span<const TOptionRule> Options);

}  // namespace ZarnelDic
