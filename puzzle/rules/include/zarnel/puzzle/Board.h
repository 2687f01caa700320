// The puzzle's board as the rules see it: a list of text lines (the first ten are the word lines)
// and ten one-character letter cells. The rules keep no copy; every operation reads what it needs
// and writes each change straight back, so the board's owner holds the only state.
#pragma once

#include <cstdint>
#include <string>

namespace U_Zarnel {

class TBoard {
 public:
  virtual ~TBoard() = default;

  // Whether the list has a line with this index (any value may be asked).
  virtual bool LineExists(int32_t Index) const = 0;
  // The text of an existing line.
  virtual std::string ReadLine(int32_t Index) const = 0;
  // Replaces the text of an existing line; the other lines stay as they are.
  virtual void WriteLine(int32_t Index, const std::string& Text) = 0;
  // The text of letter cell Row, 0 to 9.
  virtual std::string ReadCell(int32_t Row) const = 0;
  // Replaces the text of letter cell Row, 0 to 9.
  virtual void WriteCell(int32_t Row, const std::string& Text) = 0;
};

}  // namespace U_Zarnel
