// A board held in memory, for running the rules without a window.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "zarnel/puzzle/Board.h"
#include "zarnel/puzzle/InitialBoard.h"
#include "zarnel/puzzle/Puzzle.h"

namespace U_Zarnel {

class TMemoryBoard : public TBoard {
 public:
  // Set up as the window starts: the ten initial word lines followed by one empty line, and each
  // cell holding its letter of Letters.
  TMemoryBoard();
  // The same for any puzzle: its start lines, an empty line, and its letters in the cells.
  explicit TMemoryBoard(const TPuzzle& Puzzle);
  // Any list of lines (shorter or longer than the window's), cells from CellLetters (ten letters).
  explicit TMemoryBoard(std::vector<std::string> Lines, std::string_view CellLetters = Letters);

  bool LineExists(int32_t Index) const override;
  // Reading or writing a line that does not exist, or a cell outside 0 to 9, throws
  // std::out_of_range: the rules must never do it.
  std::string ReadLine(int32_t Index) const override;
  void WriteLine(int32_t Index, const std::string& Text) override;
  std::string ReadCell(int32_t Row) const override;
  void WriteCell(int32_t Row, const std::string& Text) override;

  const std::vector<std::string>& Lines() const { return LinesText; }
  const std::array<std::string, WordLineCount>& Cells() const { return CellsText; }

 private:
  std::vector<std::string> LinesText;
  std::array<std::string, WordLineCount> CellsText;
};

}  // namespace U_Zarnel
