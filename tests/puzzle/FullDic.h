// The game's own word list, as the build makes it, loaded once for a suite of tests.
#pragma once

#include <filesystem>

#include "zarnel/dictionary/UDict.h"
#include "zarnel/platform/ScriptedUi.h"

namespace U_Zarnel::Testing {

// The loaded list, kept for the rest of the run; nullptr when the build made none.
inline UDict::TDic* LoadFullDic() {
  if (!std::filesystem::exists(ZARNEL_FULL_DIC)) return nullptr;
  Platform::TScopedScriptedUi Ui;  // the loader's busy cursor
  auto* Dic = new UDict::TDic(false);
  Dic->LoadDic(ZARNEL_FULL_DIC);
  return Dic;
}

}  // namespace U_Zarnel::Testing
