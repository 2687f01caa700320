#include "Settings.h"

#include <sys/stat.h>

#include "zarnel/platform/FileError.h"
#include "zarnel/platform/FileNames.h"
#include "zarnel/platform/Folders.h"
#include "zarnel/platform/IniFile.h"
#include "zarnel/platform/ReplacingFile.h"
#include "zarnel/platform/WholeFile.h"

namespace UDict {

namespace {

constexpr std::string_view SettingsName = "Dic.ini";
constexpr std::string_view UserSettingsFolder = "zarnel/";

// The new user's file takes the installed file's bytes as they are, as the editor would.
void CopySettings(const std::string& From, const std::string& To) {
  std::string bytes;
  const Platform::TReadRules rules{.SpecialFiles = Platform::TSpecialFiles::Refuse,
                                   .MaxBytes = Platform::MaxSettingsFileBytes};
  try {
    if (!Platform::ReadWholeFileIfExists(From, rules, bytes)) return;
  } catch (const Platform::EFileError&) {
    // An installed file that cannot be read gives nothing to keep; the choice is still written.
    return;
  }
  Platform::TReplacingFile copy(To, Platform::TLinkRule::OwnOnly);
  copy.Write(bytes);
  copy.Commit();
}

// Compared as files, so that another way to the folder (/lib for /usr/lib) is the same folder.
bool SameFolder(const std::string& A, const std::string& B) {
  struct stat a {
  }, b{};
  return stat(A.c_str(), &a) == 0 && stat(B.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

}  // namespace

std::string InstalledProgramFolder() {
  return ZARNEL_INSTALLED_PROGRAM_FOLDER;
}

TSettingsFiles FindSettingsFiles(const std::string& DicPath, const std::string& InstalledFolder) {
  const std::string installed = DicPath + std::string(SettingsName);
  const std::string userFolder = Platform::UserConfigFolder();
  const bool sharedFolder =
      SameFolder(DicPath, InstalledFolder) || Platform::FolderWriteError(DicPath) != 0;
  if (!sharedFolder || userFolder.empty()) return {installed, installed};
  const std::string own = userFolder + std::string(UserSettingsFolder) + std::string(SettingsName);
  return {Platform::FileExists(own) ? own : installed, own};
}

void WriteSetting(const TSettingsFiles& Files, std::string_view Key, const std::string& Value) {
  const std::string folder = Platform::ExtractFilePath(Files.WriteTo);
  if (const int error = Platform::MakeFolders(folder))
    Platform::ThrowWriteError(Files.WriteTo, error);
  if (const int error = Platform::FolderWriteError(folder))
    Platform::ThrowWriteError(Files.WriteTo, error);
  if (Files.ReadFrom != Files.WriteTo && !Platform::FileExists(Files.WriteTo))
    CopySettings(Files.ReadFrom, Files.WriteTo);
  Platform::TIniFile(Files.WriteTo).WriteString(FilesSection, Key, Value);
}

}  // namespace UDict
