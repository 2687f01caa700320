// Where the names of the standard word lists are kept: section "Files" of a Dic.ini.
//
// The file lies in the program's folder, where the user may write there: a game run from its
// build folder or from a user's own copy keeps its settings beside it. A program installed for
// every user keeps every user's choices out of its folder, root's too, since a file there would
// apply to all and outlive the package; and a folder the user cannot write is taken as such. The
// choices then go to Dic.ini in the user's settings folder, $XDG_CONFIG_HOME/zarnel/
// (~/.config/zarnel/ by default); that file is read when it exists, and the program folder's, as
// installed, when it does not.
#pragma once

#include <string>
#include <string_view>

namespace UDict {

inline constexpr std::string_view FilesSection = "Files";
inline constexpr std::string_view SmallDicKey = "Small Dictionary";
inline constexpr std::string_view MediumDicKey = "Medium Dictionary";
inline constexpr std::string_view LargeDicKey = "Large Dictionary";

inline std::string DefaultLargeDicName(const std::string& DicPath) {
  return DicPath + "Full.Dic";
}

struct TSettingsFiles {
  std::string ReadFrom;  // the file the names are read from
  std::string WriteTo;   // the file a choice is written to
};

// The folder the game is installed into, with a trailing separator.
std::string InstalledProgramFolder();

// The settings files of a program whose folder is DicPath, as the user running it finds them;
// InstalledFolder is the folder of the program installed for every user.
TSettingsFiles FindSettingsFiles(const std::string& DicPath,
                                 const std::string& InstalledFolder = InstalledProgramFolder());

// Sets Key of section "Files" to Value in Files.WriteTo, made with its folder where missing. A new
// file starts from the lines of the file read, so that the other names it gives stay. Symbolic
// links are followed only when they are the writer's own. A failure throws EFileError "Unable to
// write to FILE: " + the reason.
void WriteSetting(const TSettingsFiles& Files, std::string_view Key, const std::string& Value);

}  // namespace UDict
