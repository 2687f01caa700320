// The puzzle's window. It is the board of the rules: the word lines are the lines of Words and the
// letter cells the cells of Lettergrid's one column, with no other copy; SelectedLine is the
// selected word line. Puzzle gives the start lines, the letters and their home cells, and the
// description's line that names the puzzle. Clicks in Words select a line, the select-cell event of
// Lettergrid places a letter, and Lettergrid's cells are painted so that they never show the
// selection colour. The lines and cells show what the rules wrote; the message and the beep of a
// move come from the state the move hands over.
#pragma once

#include <QRect>
#include <cstdint>
#include <string>

#include "zarnel/platform/qt/Controls.h"
#include "zarnel/platform/qt/DesignScale.h"
#include "zarnel/platform/qt/Memo.h"
#include "zarnel/platform/qt/StringGrid.h"
#include "zarnel/puzzle/Board.h"
#include "zarnel/puzzle/BoardState.h"
#include "zarnel/puzzle/Puzzle.h"

class QPainter;

namespace U_Zarnel {

class TForm1 : public Platform::TForm, public TBoard {
 public:
  // Builds the window from its design, scaled to the screen; FormCreate is its create event.
  explicit TForm1(TPuzzle Played = PrintedPuzzle());

  Platform::TStaticText* StaticText1;
  Platform::TPanel* Panel1;
  Platform::TMemo* Words;
  Platform::TMemo* Memo1;
  Platform::TLabel* Label3;
  Platform::TStringGrid* Lettergrid;
  int32_t SelectedLine = 0;
  // The puzzle played, fixed for the window's life.
  const TPuzzle Puzzle;
  // The design's scale on the screen it was built for.
  const Platform::TDesignScale Scale;

  void StaticText1Click(QObject* Sender);
  void FormCreate(QObject* Sender);
  void WordsClick(QObject* Sender);
  void LettergridSelectCell(QObject* Sender, int ACol, int ARow, bool& CanSelect);
  void LettergridDrawCell(QObject* Sender, int ACol, int ARow, QRect Rect,
                          Platform::TGridDrawState State, QPainter& Canvas);

  bool LineExists(int32_t Index) const override;
  std::string ReadLine(int32_t Index) const override;
  void WriteLine(int32_t Index, const std::string& Text) override;
  std::string ReadCell(int32_t Row) const override;
  void WriteCell(int32_t Row, const std::string& Text) override;

 private:
  Platform::TDesignScale DesignScale() const;
  // The move's message box, or its beep.
  void ShowMove(const TBoardState& State);
};

// The program's window once the application has created it.
inline TForm1* Form1 = nullptr;

}  // namespace U_Zarnel
