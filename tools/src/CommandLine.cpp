#include "CommandLine.h"

#include <algorithm>

namespace ZarnelDic {

namespace {

const TOptionSpec* FindOption(std::span<const TOptionSpec> Options, std::string_view Name) {
  const auto found = std::find_if(Options.begin(), Options.end(),
                                  [&](const TOptionSpec& Option) { return Option.Name == Name; });
  return found == Options.end() ? nullptr : &*found;
}

}  // namespace

std::optional<std::string> TArguments::Value(std::string_view Name) const {
  const auto found = Values.find(Name);
  if (found == Values.end()) return std::nullopt;
  return found->second;
}

TArguments ParseArguments(std::span<const std::string> Args, std::span<const TOptionSpec> Options) {
  TArguments Result;
  bool OptionsEnded = false;
  for (std::size_t i = 0; i < Args.size(); ++i) {
    const std::string& Arg = Args[i];
    if (OptionsEnded || Arg == "-" || !Arg.starts_with('-')) {
      Result.Operands.push_back(Arg);
      continue;
    }
    if (Arg == "--") {
      OptionsEnded = true;
      continue;
    }
    if (Arg == "-h" || Arg == "--help") {
      Result.HelpAsked = true;
      continue;
    }
    if (!Arg.starts_with("--")) throw EUsageError("unknown option '" + Arg + "'");
    const auto Equals = Arg.find('=');
    const std::string Name = Arg.substr(2, Equals == std::string::npos ? Equals : Equals - 2);
    const TOptionSpec* Option = FindOption(Options, Name);
    if (Option == nullptr) throw EUsageError("unknown option '--" + Name + "'");
    if (Result.Has(Name) || Result.Values.contains(Name))
      throw EUsageError("option '--" + Name + "' given twice");
    if (!Option->TakesValue) {
      if (Equals != std::string::npos) throw EUsageError("option '--" + Name + "' takes no value");
      Result.Flags.insert(Name);
    } else if (Equals != std::string::npos) {
      Result.Values[Name] = Arg.substr(Equals + 1);
    } else if (i + 1 < Args.size()) {
      Result.Values[Name] = Args[++i];
    } else {
      throw EUsageError("option '--" + Name + "' needs a value");
    }
  }
  return Result;
}

}  // namespace ZarnelDic
