// Loading a dictionary file of either form, and finding the large word list through the settings.
#include <string>
#include <string_view>

#include "Settings.h"
#include "dictionary/DicForm.h"
#include "dictionary/Entry.h"
#include "dictionary/TextWords.h"
#include "dictionary/UDict.h"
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

// Whether the file is in the encoded form: the first byte of its first text line has the top bit
// set. A file whose first line is empty counts as plain text.
bool IsEncodedFile(const std::string& FileName) {
  Platform::TTextFileReader File(FileName);
  std::string FirstLine;
  File.ReadLine(FirstLine);
  File.Close();
  return !FirstLine.empty() && (static_cast<unsigned char>(FirstLine.front()) & EntryMarkBit) != 0;
}

// Every line of the file becomes an entry as it stands.
TWordList ReadEncodedEntries(const std::string& FileName) {
  TWordList Entries;
  Platform::ReadListLines(FileName, [&Entries](std::string_view Line) { Entries.Add(Line); });
  Entries.ShrinkToFit();
  return Entries;
}

// Sorted words compressed into entries. A repeat of the word before is dropped by comparing the
// words, not by its entry: a word of 16 or more letters shares at most 15 with its repeat, so its
// entry would still carry the rest.
TWordList CompressSortedWords(const TWordList& Words) {
  TWordList Entries;
  Entries.Reserve(Words.Count(), Words.TextBytes() + Words.Count());
  std::string_view Previous;
  for (std::size_t Index = 0; Index < Words.Count(); ++Index) {
    const std::string_view Word = Words[Index];
    if (Word == Previous) continue;
    Entries.Add(EncodeEntry(Previous, Word, false, false, false));
    Previous = Word;
  }
  Entries.ShrinkToFit();
  return Entries;
}

// The words of every line, lower-cased, sorted and compressed.
TWordList ReadPlainTextEntries(const std::string& FileName) {
  TWordList Words;
  Platform::TTextFileReader File(FileName);
  std::string Line;
  while (File.ReadLine(Line))
    for (const std::string& Word : TextLineWords(Line)) Words.Add(Word);
  File.Close();
  Words.Sort();
  return CompressSortedWords(Words);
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

  const bool Encoded = IsEncodedFile(Name);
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
