#include "LoadedDic.h"

#include "dictionary/FileForm.h"

namespace ZarnelDic {

void LoadWordList(UDict::TDic& Dic, const std::string& FileName) {
  Dic.LoadDic(FileName);
  if (!Dic.Loaded) throw EReported();
}

TFileForm FileFormOf(const std::string& FileName) {
  return UDict::IsEncodedDicFile(FileName) ? TFileForm::Encoded : TFileForm::PlainText;
}

std::string_view FormName(TFileForm Form) {
  return Form == TFileForm::Encoded ? "encoded" : "plain text";
}

}  // namespace ZarnelDic
