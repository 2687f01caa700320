/*
 * Decides whether an output file may be written, checking permission before it asks.
 */
#include "OutputFile.h"

#include "LoadedDic.h"
#include "zarnel/platform/ReplacingFile.h"

namespace ZarnelDic {

bool OverwriteConfirmed(Platform::TConsoleUi& Console, const std::string& FileName) {
  if (FileName == StandardStream) return true;
  Platform::CheckWritePermission(FileName);
  if (!Platform::ReplacesAFile(FileName)) return true;
  // Any answer other than yes counts as a no.
  return Console.Confirm("Overwrite " + FileName + "?", Platform::TConfirmButtons::YesNo) ==
         Platform::TModalResult::mrYes;
}

}  // namespace ZarnelDic
