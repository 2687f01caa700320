// Boards for table-driven tests: the window's start board with some lines and cells replaced.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "zarnel/puzzle/MemoryBoard.h"

namespace U_Zarnel::Testing {

struct TBoardEdits {
  std::map<int32_t, std::string> Lines{};  // an index past the end grows the list with empty lines
  std::map<int32_t, std::string> Cells{};
  std::optional<std::size_t> LineCount{};  // when set, the list ends up with this many lines
};

// The start board's edits, then Changes on top of them (a change wins over an edit).
inline TBoardEdits Merge(TBoardEdits Start, const TBoardEdits& Changes) {
  for (const auto& [Index, Text] : Changes.Lines) Start.Lines[Index] = Text;
  for (const auto& [Row, Text] : Changes.Cells) Start.Cells[Row] = Text;
  if (Changes.LineCount) Start.LineCount = Changes.LineCount;
  return Start;
}

// The window's start board (ten words and an empty line) with the edits applied.
inline TMemoryBoard MakeBoard(const TBoardEdits& Edits) {
  TMemoryBoard Window;
  std::vector<std::string> Lines = Window.Lines();
  for (const auto& [Index, Text] : Edits.Lines) {
    const auto Position = static_cast<std::size_t>(Index);
    if (Position >= Lines.size()) Lines.resize(Position + 1);
    Lines[Position] = Text;
  }
  if (Edits.LineCount) Lines.resize(*Edits.LineCount);
  TMemoryBoard Board(Lines);
  for (const auto& [Row, Text] : Edits.Cells) Board.WriteCell(Row, Text);
  return Board;
}

// The board holds the start board's lines and cells with exactly the given changes.
inline void ExpectBoardChanged(const TMemoryBoard& Board, const TBoardEdits& Start,
                               const TBoardEdits& Changes) {
  const TMemoryBoard Expected = MakeBoard(Merge(Start, Changes));
  EXPECT_EQ(Board.Lines(), Expected.Lines());
  EXPECT_EQ(Board.Cells(), Expected.Cells());
}

}  // namespace U_Zarnel::Testing
