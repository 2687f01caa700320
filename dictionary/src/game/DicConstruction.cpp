#include "Settings.h"
#include "zarnel/dictionary/UDict.h"
#include "zarnel/platform/FileError.h"
#include "zarnel/platform/FileNames.h"
#include "zarnel/platform/IniFile.h"

namespace UDict {

namespace {

// The name the settings give Key, or empty when no file of that name exists.
std::string ExistingFileName(const Platform::TIniFile& Settings, std::string_view Key,
                             const std::string& DefaultName) {
  std::string Name = Settings.ReadString(FilesSection, Key, DefaultName);
  if (!Platform::FileExists(Name)) Name.clear();
  return Name;
}

}  // namespace

TDic::TDic(bool AcceptAnyWord)
    : AcceptAnyWord(AcceptAnyWord),
      DicPath(Platform::ExtractFilePath(Platform::ProgramFileName())) {
  const Platform::TIniFile Settings(FindSettingsFiles(DicPath).ReadFrom);
  try {
    SmallDicName = ExistingFileName(Settings, SmallDicKey, DicPath + "Small.Dic");
    MediumDicName = ExistingFileName(Settings, MediumDicKey, DicPath + "General.Dic");
    LargeDicName = ExistingFileName(Settings, LargeDicKey, DefaultLargeDicName(DicPath));
  } catch (const Platform::EFileError&) {
    // The shared dictionaries are made before any window exists, where an error could only end
    // the program. An unreadable settings file therefore names nothing here; LoadLargeDic reads
    // it again and its error reaches the user there.
    SmallDicName.clear();
    MediumDicName.clear();
    LargeDicName.clear();
  }
}

std::int32_t TDic::EntryCount() const {
  // The list holds at most 2^31 - 1 entries.
  return static_cast<std::int32_t>(WordList.Count());
}

}  // namespace UDict
