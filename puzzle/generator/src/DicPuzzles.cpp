#include "puzzle/DicPuzzles.h"

#include <algorithm>

#include "platform/TextFile.h"

namespace U_Zarnel {

std::string DefaultCommonList() {
  return ZARNEL_COMMON_LIST;
}

std::vector<std::string> CommonWordsOfList(std::string_view Text) {
  std::vector<std::string> Words;
  Platform::SplitPlainTextLines(Text, [&Words](std::string_view Line) {
    if (Line.size() != 4 ||
        !std::all_of(Line.begin(), Line.end(), [](char C) { return C >= 'a' && C <= 'z'; })) {
      return;
    }
    std::string Word(Line);
    for (char& Character : Word) Character = static_cast<char>(Character - 'a' + 'A');
    Words.push_back(std::move(Word));
  });
  return Words;
}

TWordCheck WordCheckOf(UDict::TDic& Dic) {
  return [&Dic](const std::string& Word) { return Dic.IsValidWord(Word); };
}

}  // namespace U_Zarnel
