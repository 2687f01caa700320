#include "zarnel/puzzle/MemoryBoard.h"

#include <cstddef>
#include <utility>

namespace U_Zarnel {

namespace {

std::vector<std::string> WindowLines(const TPuzzle& Puzzle) {
  const auto Start = StartLines(Puzzle);
  std::vector<std::string> Lines(Start.begin(), Start.end());
  // The window's list ends each word with a line break, which leaves an empty line below them.
  Lines.emplace_back();
  return Lines;
}

// A negative index turns into a huge one, which at() refuses like any other out-of-range index.
std::size_t Position(int32_t Index) {
  return static_cast<std::size_t>(Index);
}

}  // namespace

TMemoryBoard::TMemoryBoard() : TMemoryBoard(PrintedPuzzle()) {}

TMemoryBoard::TMemoryBoard(const TPuzzle& Puzzle)
    : TMemoryBoard(WindowLines(Puzzle), Puzzle.Letters) {}

TMemoryBoard::TMemoryBoard(std::vector<std::string> Lines, std::string_view CellLetters)
    : LinesText(std::move(Lines)) {
  for (std::size_t Row = 0; Row < CellsText.size(); ++Row) CellsText[Row] = CellLetters.at(Row);
}

bool TMemoryBoard::LineExists(int32_t Index) const {
  return Index >= 0 && Position(Index) < LinesText.size();
}

std::string TMemoryBoard::ReadLine(int32_t Index) const {
  return LinesText.at(Position(Index));
}

void TMemoryBoard::WriteLine(int32_t Index, const std::string& Text) {
  LinesText.at(Position(Index)) = Text;
}

std::string TMemoryBoard::ReadCell(int32_t Row) const {
  return CellsText.at(Position(Row));
}

void TMemoryBoard::WriteCell(int32_t Row, const std::string& Text) {
  CellsText.at(Position(Row)) = Text;
}

}  // namespace U_Zarnel
