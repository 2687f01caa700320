#include "LoadedDic.h"

namespace ZarnelDic {

void LoadWordList(UDict::TDic& Dic, const std::string& Operand) {
  Dic.LoadDic(Operand == StandardStream ? "/dev/stdin" : Operand);
  if (!Dic.Loaded) throw EReported();
}

TFileForm FileFormOf(const UDict::TDic& Dic) {
  return Dic.DicFileEncoded ? TFileForm::Encoded : TFileForm::PlainText;
}

std::string_view FormName(TFileForm Form) {
  return Form == TFileForm::Encoded ? "encoded" : "plain text";
}

}  // namespace ZarnelDic
