// Loading a dictionary file of either form, and finding the large word list through the settings.
#include <exception>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include "ReadEntries.h"
#include "Settings.h"
#include "zarnel/dictionary/DicDialog.h"
#include "zarnel/dictionary/UDict.h"
#include "zarnel/dictionary/WordListFile.h"
#include "zarnel/platform/FileError.h"
#include "zarnel/platform/FileNames.h"
#include "zarnel/platform/IniFile.h"
#include "zarnel/platform/Ui.h"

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

// The file read once, as the game reads it. Memory running out, or the store's limits, become an
// error naming the file and what was being done.
TReadList ReadFileEntries(const std::string& FileName) {
  try {
    return ReadEntries(ReadWordListFile(FileName), TEntryCheck::AsTheyStand);
  } catch (const std::bad_alloc&) {
    throw Platform::EFileError("Not enough memory to load dictionary file " + FileName);
  } catch (const std::length_error& Error) {
    throw Platform::EFileError("Cannot load dictionary file " + FileName + ": " + Error.what());
  }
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

  const TBusyCursor Busy;
  // An error while reading leaves the list as emptied above.
  TReadList Read = ReadFileEntries(Name);
  WordList = std::move(Read.Entries.List);
  // The index was built as the entries were read.
  Read.Entries.Index.Finish(WordList, *this);
  Loaded = true;
  Modified = false;
  DicFileName = Name;
  DicFileEncoded = Read.Encoded;
}

void TDic::LoadLargeDic() {
  const TSettingsFiles Files = FindSettingsFiles(DicPath);
  LargeDicName = Platform::TIniFile(Files.ReadFrom)
                     .ReadString(FilesSection, LargeDicKey, DefaultLargeDicName(DicPath));
  // A choice that cannot be remembered is still the list to play with; the player learns why it
  // will be asked for again once it is loaded.
  std::exception_ptr Unremembered;
  if (!Platform::FileExists(LargeDicName)) {
    Platform::TOpenDialog& Dialog = DicFileDialog();
    Dialog.Title = "Select Large dictionary";
    Dialog.InitialDir = Platform::ExtractFilePath(Platform::ProgramFileName());
    if (Dialog.Execute()) {
      LargeDicName = Dialog.FileName;
      try {
        WriteSetting(Files, LargeDicKey, LargeDicName);
      } catch (const Platform::EFileError&) {
        Unremembered = std::current_exception();
      }
    }
  }
  LoadDic(LargeDicName);
  if (Unremembered) std::rethrow_exception(Unremembered);
}

}  // namespace UDict
