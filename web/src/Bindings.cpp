// The session as the page's script sees it: one object made from the two word lists' bytes.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <exception>
#include <string>

#include "zarnel/puzzle/DicPuzzles.h"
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

// The bytes of the page's Uint8Array in one copy: embind's own conversion to a string moves them
// one by one through the script, which costs the page's start more than reading the word list.
std::string BytesOf(const emscripten::val& Array) {
  std::string Bytes(Array["length"].as<std::size_t>(), '\0');
  emscripten::val(
      emscripten::typed_memory_view(Bytes.size(), reinterpret_cast<unsigned char*>(Bytes.data())))
      .call<void>("set", Array);
  return Bytes;
}

// Why the word list could not be loaded: a base of its own, made before the game, so that what
// loading the game's word list writes into it is kept.
struct TLoadFault {
  std::string Text;
};

class TPageGame : private TLoadFault, public TWebGame {
 public:
  // The common words are the generator's built-in ones, as the desktop's.
  explicit TPageGame(const emscripten::val& DicBytes)
      : TWebGame(LoadedOrEmpty(BytesOf(DicBytes), TLoadFault::Text),
                 U_Zarnel::BuiltInCommonWords()) {}

  const std::string& Fault() const { return TLoadFault::Text; }
};

}  // namespace

EMSCRIPTEN_BINDINGS(Zarnel) {
  using namespace emscripten;
  value_object<TOutcome>("Outcome")
      .field("refused", &TOutcome::Refused)
      .field("message", &TOutcome::Message);
  class_<TWebGame>("Session")
      .function("setToday", &TWebGame::SetToday)
      .function("openToday", &TWebGame::OpenToday)
      .function("openDate", &TWebGame::OpenDate)
      .function("openSeed", &TWebGame::OpenSeed)
      .function("openPrinted", &TWebGame::OpenPrinted)
      .function("openFile", &TWebGame::OpenFile)
      .function("link", &TWebGame::Link)
      .function("puzzleDate", &TWebGame::PuzzleDate)
      .function("atDateLevel", &TWebGame::AtDateLevel)
      .function("title", &TWebGame::Title)
      .function("selectLine", &TWebGame::SelectLine)
      .function("placeLetter", &TWebGame::PlaceLetter)
      .function("word", &TWebGame::Word)
      .function("marked", &TWebGame::Marked)
      .function("letter", &TWebGame::Letter)
      .function("selectedLine", &TWebGame::SelectedLine)
      .function("solved", &TWebGame::Solved);
  class_<TPageGame, base<TWebGame>>("Game").constructor<const emscripten::val&>().function(
      "fault", &TPageGame::Fault);
}

}  // namespace ZarnelWeb
