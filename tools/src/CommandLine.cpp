/*
 * Sorts the arguments of a command into operands, flags and values, checked against that command's
 * option rules. The parser walks them once from left to right; long and short forms, help aside,
 * find their rule and end in Record, which stores the result under the long name and may itself
 * use up the next argument. The first mistake throws EUsageError, so no half-filled result reaches
 * the caller. Asking for help does not stop the walk, and a later mistake still throws.
 */
#include "CommandLine.h"

#include <algorithm>
#include <charconv>

namespace ZarnelDic {

namespace {

template <typename TMatches>
const TOptionRule* FindOption(std::span<const TOptionRule> Options, TMatches Matches) {
  const auto found = std::find_if(Options.begin(), Options.end(), Matches);
  return found == Options.end() ? nullptr : &*found;
}

class TParser {
 public:
  TParser(std::span<const std::string> Args, std::span<const TOptionRule> Options)
      : Args(Args), Options(Options) {}

  TArguments Parse() {
    bool OptionsEnded = false;
    // Next is a member because Record may step over a value: for "--name" "5" it moves on to the
    // "5", and the ++Next here then passes it.
    for (; Next < Args.size(); ++Next) {
      const std::string& Arg = Args[Next];
      if (OptionsEnded || Arg == "-" || !Arg.starts_with('-'))
        Result.Operands.push_back(Arg);
      else if (Arg == "--")
        OptionsEnded = true;
      else if (Arg.starts_with("--"))
        ParseLong(Arg);
      else
        ParseShortGroup(Arg);
    }
    // A plain return would copy the member; after the move Result is spent, so one parser serves
    // one Parse.
    return std::move(Result);
  }

 private:
  void ParseLong(const std::string& Arg) {
    const auto Equals = Arg.find('=');
    // For "--name=5", Equals is 6 and the count 4, which gives "name"; without a '=' the count
    // npos takes the rest.
    const std::string Name = Arg.substr(2, Equals == std::string::npos ? Equals : Equals - 2);
    if (Name == "help") {
      if (Equals != std::string::npos) throw EUsageError("option '--help' takes no value");
      Result.HelpAsked = true;
      return;
    }
    const TOptionRule* Option =
        FindOption(Options, [&](const TOptionRule& Rule) { return Rule.Name == Name; });
    if (Option == nullptr) throw EUsageError("unknown option '--" + Name + "'");
    if (!Option->TakesValue && Equals != std::string::npos)
      throw EUsageError("option '--" + Name + "' takes no value");
    std::optional<std::string> Value;
    // "--name=" gives an empty string rather than no value, so Record does not take the next
    // argument for it.
    if (Equals != std::string::npos) Value = Arg.substr(Equals + 1);
    Record(*Option, std::move(Value), "--" + Name);
  }

  // "-xy" is "-x -y"; an option with a value takes the rest of the group, or the next argument.
  void ParseShortGroup(const std::string& Arg) {
    for (std::size_t i = 1; i < Arg.size(); ++i) {
      const char Letter = Arg[i];
      const std::string Written{'-', Letter};
      // "-f=yes" is a flag given a value, not "-f" and an unknown "-=".
      const bool ValueFollows = i + 1 < Arg.size() && Arg[i + 1] == '=';
      if (Letter == 'h') {
        if (ValueFollows) throw EUsageError("option '-h' takes no value");
        Result.HelpAsked = true;
        continue;
      }
      const TOptionRule* Option =
          FindOption(Options, [&](const TOptionRule& Rule) { return Rule.Short == Letter; });
      if (Option == nullptr) throw EUsageError("unknown option '" + Written + "'");
      if (!Option->TakesValue) {
        if (ValueFollows) throw EUsageError("option '" + Written + "' takes no value");
        Record(*Option, std::nullopt, Written);
        continue;
      }
      std::optional<std::string> Value;
      if (i + 1 < Arg.size()) Value = Arg.substr(i + 1);
      Record(*Option, std::move(Value), Written);
      return;
    }
  }

  // Value: what the argument itself gives; without it an option that takes a value takes the next
  // argument. Written: the option as the user wrote it.
  void Record(const TOptionRule& Option, std::optional<std::string> Value,
              const std::string& Written) {
    const std::string Name(Option.Name);
    // Both forms are stored under the long name, so the short and the long form of one option
    // together count as twice; help never comes here and may be repeated.
    if (Result.Has(Name) || Result.Values.contains(Name))
      throw EUsageError("option '--" + Name + "' given twice");
    if (!Option.TakesValue)
      Result.Flags.insert(Name);
    else if (Value)
      Result.Values[Name] = std::move(*Value);
    else if (Next + 1 < Args.size())
      Result.Values[Name] = Args[++Next];
    else
      throw EUsageError("option '" + Written + "' needs a value");
  }

  std::span<const std::string> Args;
  std::span<const TOptionRule> Options;
  std::size_t Next = 0;
  TArguments Result;
};

}  // namespace

std::optional<std::string> TArguments::Value(std::string_view Name) const {
  const auto found = Values.find(Name);
  if (found == Values.end()) return std::nullopt;
  return found->second;
}

std::uint8_t LengthOption(const TArguments& Arguments, std::string_view Name,
                          std::uint8_t Default) {
  const auto Value = Arguments.Value(Name);
  if (!Value) return Default;
  unsigned Length = 0;
  const char* End = Value->data() + Value->size();
  // For an unsigned number from_chars accepts no sign or leading blank; "12x" stops before End and
  // "300" exceeds 255, so both are refused before the cast could cut them.
  const auto [Stop, Error] = std::from_chars(Value->data(), End, Length);
  if (Value->empty() || Error != std::errc() || Stop != End || Length > 255)
    throw EUsageError("--" + std::string(Name) + " wants a length from 0 to 255, not '" + *Value +
                      "'");
  return static_cast<std::uint8_t>(Length);
}

TArguments ParseArguments(std::span<const std::string> Args, std::span<const TOptionRule> Options) {
  return TParser(Args, Options).Parse();
}

}  // namespace ZarnelDic
