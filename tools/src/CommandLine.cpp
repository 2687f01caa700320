#include "CommandLine.h"

#include <algorithm>

namespace ZarnelDic {

namespace {

const TOptionSpec* FindOption(std::span<const TOptionSpec> Options, std::string_view Name) {
  const auto found = std::find_if(Options.begin(), Options.end(),
                                  [&](const TOptionSpec& Option) { return Option.Name == Name; });
  return found == Options.end() ? nullptr : &*found;
}

const TOptionSpec* FindLetterOption(std::span<const TOptionSpec> Options, char Letter) {
  const auto found = std::find_if(Options.begin(), Options.end(), [&](const TOptionSpec& Option) {
    return Option.Letter != 0 && Option.Letter == Letter;
  });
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
    std::string Name;
    std::optional<std::string> Attached;
    const TOptionSpec* Option = nullptr;
    if (!Arg.starts_with("--")) {
      Option = FindLetterOption(Options, Arg[1]);
      if (Option == nullptr) throw EUsageError("unknown option '" + Arg + "'");
      Name = Option->Name;
      if (Arg.size() > 2) Attached = Arg.substr(2);
    } else {
      const auto Equals = Arg.find('=');
      Name = Arg.substr(2, Equals == std::string::npos ? Equals : Equals - 2);
      Option = FindOption(Options, Name);
      if (Equals != std::string::npos) Attached = Arg.substr(Equals + 1);
    }
    if (Option == nullptr) throw EUsageError("unknown option '--" + Name + "'");
    if (Result.Has(Name) || Result.Values.contains(Name))
      throw EUsageError("option '--" + Name + "' given twice");
    if (!Option->TakesValue) {
      if (Attached) throw EUsageError("option '--" + Name + "' takes no value");
      Result.Flags.insert(Name);
    } else if (Attached) {
      Result.Values[Name] = *Attached;
    } else if (i + 1 < Args.size()) {
      Result.Values[Name] = Args[++i];
    } else {
      throw EUsageError("option '--" + Name + "' needs a value");
    }
  }
  return Result;
}

}  // namespace ZarnelDic
