/*
 * Settles which word list a command uses, loads it and names the form it was read in.
 */
#include "LoadedDic.h"

#include <filesystem>

#include "EncodedByAccident.h"
#include "StandardInput.h"
#include "zarnel/platform/FileNames.h"
#include "zarnel/platform/Ui.h"

namespace ZarnelDic {

std::string InstalledWordList() {
  const std::filesystem::path Folder = Platform::ExtractFilePath(Platform::ProgramFileName());
  const std::filesystem::path Installed = (Folder / ZARNEL_INSTALLED_WORD_LIST).lexically_normal();
  const std::filesystem::path Beside = Folder / "Full.Dic";
  // The list beside the program is taken only when the installed one is missing. With neither
  // there, the installed path is returned, and the load then fails on that name.
  if (!Platform::FileExists(Installed.string()) && Platform::FileExists(Beside.string()))
    return Beside.string();
  return Installed.string();
}

std::string WordListOperand(const std::vector<std::string>& Operands) {
  return Operands.empty() ? InstalledWordList() : Operands.front();
}

void LoadWordList(UDict::TDic& Dic, const std::string& Operand) {
  Dic.LoadDic(InputFileName(Operand));
  // Stops here before the warning, which looks at the loaded entries; callers can therefore use
  // Dic without testing Loaded.
  if (!Dic.Loaded) throw EReported();
  if (const auto Warning = EncodedByAccidentWarning(Dic)) Platform::ShowMessage(*Warning);
}

TFileForm FileFormOf(const UDict::TDic& Dic) {
  return Dic.DicFileEncoded ? TFileForm::Encoded : TFileForm::PlainText;
}

std::string_view FormName(TFileForm Form) {
  return Form == TFileForm::Encoded ? "encoded" : "plain text";
}

}  // namespace ZarnelDic
