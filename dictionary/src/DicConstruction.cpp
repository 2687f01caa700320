#include "dictionary/UDict.h"
#include "platform/FileNames.h"

namespace UDict {

TDic::TDic(bool AcceptAnyWord)
    : AcceptAnyWord(AcceptAnyWord),
      DicPath(Platform::ExtractFilePath(Platform::ProgramFileName())) {}

std::int32_t TDic::EntryCount() const {
  // The list holds at most 2^31 - 1 entries.
  return static_cast<std::int32_t>(WordList.Count());
}

}  // namespace UDict
