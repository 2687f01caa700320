#include "zarnel/window/PuzzleToPlay.h"

#include <exception>

#include "zarnel/platform/FileNames.h"
#include "zarnel/platform/Ui.h"
#include "zarnel/puzzle/DicPuzzles.h"
#include "zarnel/puzzle/PuzzleDate.h"
#include "zarnel/puzzle/PuzzleFile.h"

namespace U_Zarnel {

namespace {

TPuzzle Wanted(const TGameStart& Start) {
  switch (Start.Kind) {
    case TGameStart::TKind::PuzzleFile:
      return ReadPuzzleFile(Start.FileName);
    case TGameStart::TKind::TodaysPuzzle:
      return MakeDatePuzzle(Platform::ExtractFilePath(Platform::ProgramFileName()) + "Full.Dic",
                            Today(), Start.Level);
    case TGameStart::TKind::PrintedPuzzle:
      break;
  }
  return PrintedPuzzle();
}

}  // namespace

TPuzzle PuzzleToPlay(const TGameStart& Start) {
  try {
    return Wanted(Start);
  } catch (const std::exception& Error) {
    Platform::Ui().ShowError(Error.what());
    return PrintedPuzzle();
  }
}

}  // namespace U_Zarnel
