#include <QPainter>

#include "zarnel/dictionary/SharedDics.h"
#include "zarnel/platform/Ui.h"
#include "zarnel/platform/qt/Text.h"
#include "zarnel/puzzle/BoardState.h"
#include "zarnel/puzzle/DicPuzzles.h"
#include "zarnel/puzzle/InitialBoard.h"
#include "zarnel/utils/KestrovUtils.h"
#include "zarnel/window/U_Zarnel.h"

namespace U_Zarnel {

void TForm1::FormCreate(QObject* /*Sender*/) {
  for (int32_t Row = 0; Row < WordLineCount; ++Row) {
    Lettergrid->SetCell(0, Row, std::string(1, Puzzle.Letters[static_cast<std::size_t>(Row)]));
  }
  UDict::MainDic->LoadLargeDic();
  UDict::MainDic->SetRange('a', 4, 'z', 4);
}

void TForm1::WordsClick(QObject* /*Sender*/) {
  ShowMove(
      SelectLineMove(*this, SelectedLine, KestrovUtils::MemoCaretLine(*Words), Puzzle.Letters));
}

void TForm1::LettergridSelectCell(QObject* /*Sender*/, int /*ACol*/, int ARow,
                                  bool& /*CanSelect*/) {
  ShowMove(PlaceLetterMove(*this, SelectedLine, ARow, WordCheckOf(*UDict::MainDic)));
}

void TForm1::LettergridDrawCell(QObject* Sender, int ACol, int ARow, QRect Rect,
                                Platform::TGridDrawState State, QPainter& Canvas) {
  KestrovUtils::DrawCellUnhighlighted(Sender, ACol, ARow, Rect, State, Canvas);
}

void TForm1::StaticText1Click(QObject* /*Sender*/) {
  Platform::Ui().OpenUrl(ZARNEL_MAKER_URL);
}

bool TForm1::LineExists(int32_t Index) const {
  return Index >= 0 && Index < Words->LineCount();
}

std::string TForm1::ReadLine(int32_t Index) const {
  return Words->Line(Index);
}

void TForm1::WriteLine(int32_t Index, const std::string& Text) {
  Words->SetLine(Index, Text);
}

std::string TForm1::ReadCell(int32_t Row) const {
  return Lettergrid->Cell(0, Row);
}

void TForm1::WriteCell(int32_t Row, const std::string& Text) {
  Lettergrid->SetCell(0, Row, Text);
}

// The board's messages quote its single-byte text; message boxes take the locale's encoding.
void TForm1::ShowMove(const TBoardState& State) {
  if (State.Refused) Platform::Ui().Beep();
  if (!State.Message.empty()) {
    Platform::ShowMessage(Platform::FromQString(Platform::FromSingleByte(State.Message)));
  }
}

}  // namespace U_Zarnel
