// Loading a dictionary file of either form, and finding the large word list through the settings.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Settings.h"
#include "WordEntries.h"
#include "dictionary/DicForm.h"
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

// Every line of the file becomes an entry as it stands, in the buffer the file was read into.
TIndexedList ReadEncodedEntries(const std::string& FileName) {
  return IndexLines(Platform::ReadFileText(FileName));
}

// The words of every line, lower-cased, sorted and compressed. The file is read at once and its
// words are cut and sorted within that one buffer.
TIndexedList ReadPlainTextEntries(const std::string& FileName) {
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
    if (DicForm == nullptr) CreateDicForm();
    // After a cancel the dialog still holds the name chosen last, or none.
    DicForm->OpenDialog1.Execute();
    Name = DicForm->OpenDialog1.FileName;
  }
  if (!Platform::FileExists(Name)) {
    Loaded = false;
    Platform::ShowMessage("Dictionary file " + Name + " not found");
    return;
  }

  const bool Encoded = IsEncodedDicFile(Name);
  const TBusyCursor Busy;
  // An error while reading leaves the list as emptied above.
  TIndexedList Read = Encoded ? ReadEncodedEntries(Name) : ReadPlainTextEntries(Name);
  WordList = std::move(Read.List);
  // The index was built as the entries were read.
  Read.Index.Finish(WordList, *this);
  Loaded = true;
  Modified = false;
  DicFileName = Name;
}

void TDic::LoadLargeDic() {
  Platform::TIniFile Settings(SettingsFileName(DicPath));
  LargeDicName = Settings.ReadString(FilesSection, LargeDicKey, DefaultLargeDicName(DicPath));
  if (!Platform::FileExists(LargeDicName)) {
    if (DicForm == nullptr) CreateDicForm();
    Platform::TOpenDialog& Dialog = DicForm->OpenDialog1;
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
