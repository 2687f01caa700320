#include "LoadedDic.h"

#include "dictionary/Entry.h"
#include "platform/TextFile.h"

namespace ZarnelDic {

void LoadWordList(UDict::TDic& Dic, const std::string& FileName) {
  Dic.LoadDic(FileName);
  if (!Dic.Loaded) throw EReported();
}

TFileForm FileFormOf(const std::string& FileName) {
  // The first line as the plain-text reader gives it (a lone CR dropped, 0x1A ending it), as the
  // loader tests it.
  Platform::TTextFileReader File(FileName);
  std::string FirstLine;
  File.ReadLine(FirstLine);
  const bool Marked =
      !FirstLine.empty() && (static_cast<unsigned char>(FirstLine.front()) & UDict::EntryMarkBit);
  return Marked ? TFileForm::Encoded : TFileForm::PlainText;
}

std::string_view FormName(TFileForm Form) {
  return Form == TFileForm::Encoded ? "encoded" : "plain text";
}

}  // namespace ZarnelDic
