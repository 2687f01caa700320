#include "zarnel/web/MemoryWords.h"

#include <memory>
#include <string>

#include "zarnel/dictionary/FileForm.h"
#include "zarnel/dictionary/UDict.h"

namespace ZarnelWeb {

U_Zarnel::TWordCheck WordCheckFromBytes(std::string_view Bytes) {
  if (!UDict::IsEncodedDicText(Bytes)) {
    throw EWordListBytesError("The word list received is not in the encoded form (" +
                              std::to_string(Bytes.size()) + " bytes)");
  }
  // Each line is one entry; a file's CR LF and lone CR end lines as LF does.
  auto Dic = std::make_shared<UDict::TDic>(false);
  std::size_t Start = 0;
  while (Start < Bytes.size()) {
    std::size_t End = Bytes.find_first_of("\r\n", Start);
    if (End == std::string_view::npos) End = Bytes.size();
    Dic->WordList.Add(Bytes.substr(Start, End - Start));
    if (End + 1 < Bytes.size() && Bytes[End] == '\r' && Bytes[End + 1] == '\n') ++End;
    Start = End + 1;
  }
  Dic->BuildIndex();
  Dic->Loaded = true;
  return [Dic](const std::string& Word) { return Dic->IsValidWord(Word); };
}

}  // namespace ZarnelWeb
