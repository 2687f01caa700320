// The session as the page's script sees it: one object made from the word list's bytes, whose every
// move gives the whole board to draw in one value.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include "zarnel/puzzle/BoardState.h"
#include "zarnel/puzzle/DatedAnswers.h"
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
// A year's dated answers come so too, as they are fetched.
std::string BytesOf(const emscripten::val& Array) {
  std::string Bytes(Array["length"].as<std::size_t>(), '\0');
  emscripten::val(
      emscripten::typed_memory_view(Bytes.size(), reinterpret_cast<unsigned char*>(Bytes.data())))
      .call<void>("set", Array);
  return Bytes;
}

// The page's game, made before its word list arrives and given the list's bytes when they do. A
// list that cannot be loaded leaves the game of no list, which accepts only "DORK"; Fault says why,
// for the page to show.
class TPageGame : public TWebGame {
 public:
  // The common words are the generator's built-in ones, as the desktop's.
  void LoadWordList(const emscripten::val& DicBytes) {
    const std::string Bytes = BytesOf(DicBytes);
    U_Zarnel::TWordCheck IsValidWord = LoadedOrEmpty(Bytes, LoadFault);
    TakeWordList(std::move(IsValidWord), U_Zarnel::BuiltInCommonWords(),
                 U_Zarnel::WordListFingerprint(Bytes));
  }

  const std::string& Fault() const { return LoadFault; }

 private:
  std::string LoadFault;
};

std::string LineStateName(U_Zarnel::TLineState State) {
  switch (State) {
    case U_Zarnel::TLineState::Open:
      return "open";
    case U_Zarnel::TLineState::Complete:
      return "complete";
    case U_Zarnel::TLineState::Short:
      break;
  }
  return "short";
}

// The board as one plain object of the script: {lines: [{word, state, marked}], letters,
// selectedLine, solved, message, refused}, so that a move costs the page one call.
emscripten::val PageState(const U_Zarnel::TBoardState& State) {
  using emscripten::val;
  val Lines = val::array();
  for (const U_Zarnel::TWordLine& Line : State.Lines) {
    val Shown = val::object();
    Shown.set("word", Line.Word);
    Shown.set("state", LineStateName(Line.State));
    Shown.set("marked", Line.Marked);
    Lines.call<void>("push", Shown);
  }
  val Letters = val::array();
  for (const std::string& Letter : State.Letters) Letters.call<void>("push", Letter);
  val Page = val::object();
  Page.set("lines", Lines);
  Page.set("letters", Letters);
  Page.set("selectedLine", State.SelectedLine);
  Page.set("solved", State.Solved);
  Page.set("message", State.Message);
  Page.set("refused", State.Refused);
  return Page;
}

}  // namespace

EMSCRIPTEN_BINDINGS(Zarnel) {
  using namespace emscripten;
  class_<TWebGame>("Session")
      .function("setToday", &TWebGame::SetToday)
      .function("addDatedYear", optional_override([](TWebGame& Game, std::int32_t Year,
                                                     const emscripten::val& Text) {
                  Game.AddDatedYear(Year, BytesOf(Text));
                }))
      .function("openDatedBoard", &TWebGame::OpenDatedBoard)
      .function("checkDatedBoard", &TWebGame::CheckDatedBoard)
      .function("judges", &TWebGame::Judges)
      .function("openToday", &TWebGame::OpenToday)
      .function("openDate", &TWebGame::OpenDate)
      .function("openSeed", &TWebGame::OpenSeed)
      .function("openPrinted", &TWebGame::OpenPrinted)
      .function("openFile", &TWebGame::OpenFile)
      .function("link", &TWebGame::Link)
      .function("puzzleDate", &TWebGame::PuzzleDate)
      .function("atDateLevel", &TWebGame::AtDateLevel)
      .function("title", &TWebGame::Title)
      .function("selectLine", optional_override([](TWebGame& Game, std::int32_t Line) {
                  return PageState(Game.SelectLine(Line));
                }))
      .function("placeLetter", optional_override([](TWebGame& Game, std::int32_t Row) {
                  return PageState(Game.PlaceLetter(Row));
                }))
      .function("state",
                optional_override([](const TWebGame& Game) { return PageState(Game.State()); }));
  class_<TPageGame, base<TWebGame>>("Game")
      .constructor<>()
      .function("loadWordList", &TPageGame::LoadWordList)
      .function("fault", &TPageGame::Fault);
}

}  // namespace ZarnelWeb
