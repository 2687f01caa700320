// How hard a puzzle is meant to feel: the word of a puzzle file's Level key, of the options
// --level and of a title.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace U_Zarnel {

enum class TLevel { Easy, Medium, Hard };

inline constexpr std::array<TLevel, 3> AllLevels = {TLevel::Easy, TLevel::Medium, TLevel::Hard};

// "easy", "medium" or "hard".
std::string_view LevelName(TLevel Level);
// The level of one of those words, written in small letters exactly, or nullopt.
std::optional<TLevel> ParseLevel(std::string_view Name);

}  // namespace U_Zarnel
