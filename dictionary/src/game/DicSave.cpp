// Saving the word list in either form, and the save prompt before a list is replaced.
#include <algorithm>
#include <new>
#include <string>

#include "zarnel/dictionary/DicWriting.h"
#include "zarnel/dictionary/Entry.h"
#include "zarnel/dictionary/UDict.h"
#include "zarnel/platform/FileError.h"
#include "zarnel/platform/FileNames.h"
#include "zarnel/platform/ReplacingFile.h"
#include "zarnel/platform/Strings.h"
#include "zarnel/platform/TextFile.h"
#include "zarnel/platform/Ui.h"

namespace UDict {

namespace {

constexpr std::int32_t LongestRangeLength = 255;

// A file whose first line is empty reads as plain text, and its entries would come back as the
// words of their bytes. Empty entries before the first word decode to nothing and leave the next
// entry to decode against no word, as a first entry does: they are left out, and the words stay.
void WriteEntries(const TWordList& Entries, Platform::TTextFileWriter& File) {
  TEntryReader Reader(Entries, 0);
  std::string_view Entry;
  while (Reader.Position() < Entries.Count() && (Entry = Reader.Next()).empty()) continue;
  if (Entry.empty()) return;
  File.WriteLine(Entry);
  while (Reader.Position() < Entries.Count()) File.WriteLine(Reader.Next());
}

// The words of 'a' to 'z', one a line, in list order, as GetNextWord gives them. A range holds
// lengths of 8 bits, so GetNextWord decodes and passes over words of more than 255 letters; those
// are decoded here once more, from the entries it passed over, and written where they stand.
void WriteWords(TDic& Dic, Platform::TTextFileWriter& File) {
  Dic.SetRange('a', 1, 'z',
               static_cast<std::uint8_t>(std::min(Dic.MaxWordLength, LongestRangeLength)));
  const auto Count = static_cast<std::int32_t>(Dic.WordList.Count());
  std::int32_t Unwritten = Dic.CurIndex + 1;
  TEntryReader Passer(Dic.WordList, static_cast<std::size_t>(std::min(Unwritten, Count)));
  std::string Before;
  std::string Passed;
  std::string Word;
  bool AttrA = false, AttrB = false, AttrC = false;
  for (;;) {
    const bool Found = Dic.GetNextWord(Word, AttrA, AttrB, AttrC);
    for (; Unwritten < std::min(Dic.CurIndex, Count); ++Unwritten) {
      DecodeEntry(Before, Passer.Next(), Passed, AttrA, AttrB, AttrC);
      if (Passed.size() > static_cast<std::size_t>(LongestRangeLength)) File.WriteLine(Passed);
      Before.swap(Passed);
    }
    if (!Found) return;
    File.WriteLine(Word);
    Before = Word;
    Unwritten = Dic.CurIndex + 1;
    Passer.Next();  // the entry of Word
  }
}

}  // namespace

Platform::TModalResult TDic::ConfirmSave() {
  const auto Answer = Platform::MessageDlgConfirm("Save " + DicFileName + "?",
                                                  Platform::TConfirmButtons::YesNoCancel);
  // A Yes whose save was declined at the overwrite question must not let the caller drop the list.
  if (Answer == Platform::TModalResult::mrYes && !SaveDic(DicFileName))
    return Platform::TModalResult::mrCancel;
  return Answer;
}

bool TDic::SaveDic(const std::string& FileName) {
  // A file that may not be written is refused before the question, whose yes could not help.
  Platform::CheckWritePermission(FileName);
  if (Platform::FileExists(FileName) &&
      Platform::MessageDlgConfirm("Overwrite " + FileName + "?",
                                  Platform::TConfirmButtons::YesNo) !=
          Platform::TModalResult::mrYes)
    return false;
  try {
    // The file is replaced only when Close has completed the new one.
    Platform::TTextFileWriter File(FileName);
    WriteDicFile(*this, File, Platform::LowerCase(Platform::ExtractFileExt(FileName)) == ".txt");
  } catch (const std::bad_alloc&) {
    throw Platform::EFileError("Not enough memory to save dictionary file " + FileName);
  }
  Modified = false;
  return true;
}

void WriteDicFile(TDic& Dic, Platform::TTextFileWriter& File, bool PlainText) {
  if (PlainText)
    WriteWords(Dic, File);
  else
    WriteEntries(Dic.WordList, File);
  File.Close();
}

}  // namespace UDict
