// The session as the page's script sees it: one object made from the two word lists' bytes.
#include <emscripten/bind.h>

#include <exception>
#include <string>

#include "zarnel/puzzle/DicPuzzles.h"
#include "zarnel/puzzle/PuzzleDate.h"
#include "zarnel/web/MemoryWords.h"
#include "zarnel/web/WebGame.h"

namespace ZarnelWeb {

namespace {

// A word list that cannot be loaded leaves a game that accepts only "DORK", as the desktop's does
// without one; Fault says why, for the page to show.
U_Zarnel::TWordCheck LoadedOrEmpty(const std::string& DicBytes, std::string& Fault) {
  try {
    return WordCheckFromBytes(DicBytes);
  } catch (const std::exception& Error) {
    Fault = Error.what();
    return [](const std::string&) { return false; };
  }
}

class TPageGame : public TWebGame {
 public:
  // The common words are the generator's built-in ones, as the desktop's.
  explicit TPageGame(const std::string& DicBytes)
      : TWebGame(LoadedOrEmpty(DicBytes, LoadFault), U_Zarnel::BuiltInCommonWords()) {}

  const std::string& Fault() const { return LoadFault; }

 private:
  std::string LoadFault;
};

// Today's date of the local calendar, YYYY-MM-DD: the date whose puzzle the page opens first.
std::string TodayDate() {
  return IsoDate(U_Zarnel::Today());
}

}  // namespace

EMSCRIPTEN_BINDINGS(Zarnel) {
  using namespace emscripten;
  function("today", &TodayDate);
  value_object<TOutcome>("Outcome")
      .field("refused", &TOutcome::Refused)
      .field("message", &TOutcome::Message);
  class_<TWebGame>("Session")
      .function("openToday", &TWebGame::OpenToday)
      .function("openDate", &TWebGame::OpenDate)
      .function("openSeed", &TWebGame::OpenSeed)
      .function("openPrinted", &TWebGame::OpenPrinted)
      .function("openFile", &TWebGame::OpenFile)
      .function("link", &TWebGame::Link)
      .function("puzzleDate", &TWebGame::PuzzleDate)
      .function("title", &TWebGame::Title)
      .function("selectLine", &TWebGame::SelectLine)
      .function("placeLetter", &TWebGame::PlaceLetter)
      .function("word", &TWebGame::Word)
      .function("marked", &TWebGame::Marked)
      .function("letter", &TWebGame::Letter)
      .function("selectedLine", &TWebGame::SelectedLine)
      .function("solved", &TWebGame::Solved);
  class_<TPageGame, base<TWebGame>>("Game").constructor<const std::string&>().function(
      "fault", &TPageGame::Fault);
}

}  // namespace ZarnelWeb
