// Where the names of the standard word lists are kept: section "Files" of Dic.ini in the program's
// folder.
#pragma once

#include <string>
#include <string_view>

namespace UDict {

inline constexpr std::string_view FilesSection = "Files";
inline constexpr std::string_view SmallDicKey = "Small Dictionary";
inline constexpr std::string_view MediumDicKey = "Medium Dictionary";
inline constexpr std::string_view LargeDicKey = "Large Dictionary";

inline std::string SettingsFileName(const std::string& DicPath) {
  return DicPath + "Dic.ini";
}

inline std::string DefaultLargeDicName(const std::string& DicPath) {
  return DicPath + "Full.Dic";
}

}  // namespace UDict
