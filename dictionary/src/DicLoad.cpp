// Loading a dictionary file of either form, and finding the large word list through the settings.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Settings.h"
#include "WordEntries.h"
#include "dictionary/DicDialog.h"
#include "dictionary/FileForm.h"
#include "dictionary/PlainTextWords.h"
#include "dictionary/UDict.h"
#include "dictionary/WordSort.h"
#include "platform/FileNames.h"
#include "platform/IniFile.h"
#include "platform/TextFile.h"
#include "platform/Ui.h"

namespace UDict {

namespace {

// The busy cursor for the object's lifetime; the cursor found is put back, also on an error.
class TBusyCursor {
 public:
  TBusyCursor() : Saved(Platform::Screen::Cursor()) {
    Platform::Screen::SetCursor(Platform::TCursor::crHourGlass);
  }
  ~TBusyCursor() { Platform::Screen::SetCursor(Saved); }
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;

 private:
  Platform::TCursor Saved;
};

// Every line of the file becomes an entry as it stands.
TWordList ReadEncodedEntries(const std::string& FileName) {
  return ListLinesAsEntries(Platform::ReadFileText(FileName));
}

// The words of every line, lower-cased, sorted and compressed. The file is read at once and its
// words are cut, sorted and encoded within that one buffer.
TWordList ReadPlainTextEntries(const std::string& FileName) {
  std::string Text = Platform::ReadFileText(FileName);
  std::vector<std::uint32_t> Starts = CutPlainTextWords(Text);
  SortWordStarts(Starts, Text);
  return EncodeSortedWords(std::move(Text), Starts);
}

}  // namespace

void TDic::LoadDic(const std::string& FileName) {
  if (Loaded && Modified && ConfirmSave() == Platform::TModalResult::mrCancel) return;
  WordList.Clear();

  std::string Name = FileName;
  if (Name.empty()) {
    Platform::TOpenDialog& Dialog = DicFileDialog();
    // After a cancel the dialog still holds the name chosen last, or none.
    Dialog.Execute();
    Name = Dialog.FileName;
  }
  if (!Platform::FileExists(Name)) {
    Loaded = false;
    Platform::ShowMessage("Dictionary file " + Name + " not found");
    return;
  }

  const bool Encoded = IsEncodedDicFile(Name);
  const TBusyCursor Busy;
  // An error while reading leaves the list as emptied above.
  WordList = Encoded ? ReadEncodedEntries(Name) : ReadPlainTextEntries(Name);
  BuildIndex();
  Loaded = true;
  Modified = false;
  DicFileName = Name;
}

void TDic::LoadLargeDic() {
  Platform::TIniFile Settings(SettingsFileName(DicPath));
  LargeDicName = Settings.ReadString(FilesSection, LargeDicKey, DefaultLargeDicName(DicPath));
  if (!Platform::FileExists(LargeDicName)) {
    Platform::TOpenDialog& Dialog = DicFileDialog();
    Dialog.Title = "Select Large dictionary";
    Dialog.InitialDir = Platform::ExtractFilePath(Platform::ProgramFileName());
    if (Dialog.Execute()) {
      LargeDicName = Dialog.FileName;
      Settings.WriteString(FilesSection, LargeDicKey, LargeDicName);
    }
  }
  LoadDic(LargeDicName);
}

}  // namespace UDict
