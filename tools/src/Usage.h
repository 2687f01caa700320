// The tool's help and version texts.
#pragma once

#include <iosfwd>
#include <span>

#include "Command.h"

namespace ZarnelDic {

inline constexpr std::string_view ProgramName = "zarnel-dic";

void PrintHelp(std::ostream& Out, std::span<const TCommand* const> Commands);
void PrintCommandHelp(std::ostream& Out, const TCommand& Command);
void PrintVersion(std::ostream& Out);

}  // namespace ZarnelDic
