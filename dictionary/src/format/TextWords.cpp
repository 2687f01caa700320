#include "zarnel/dictionary/TextWords.h"

#include "Letters.h"

namespace UDict {

std::string NextTextWord(std::string_view Line, int& Position) {
  if (Line.empty() || Position < 1) return {};
  // The line as if ended by ',': a run at the very end is closed like any other.
  const std::size_t length = Line.size() + (Line.back() == ',' ? 0 : 1);
  const auto at = [Line](std::size_t I) { return I < Line.size() ? Line[I] : ','; };

  std::size_t i = static_cast<std::size_t>(Position) - 1;
  while (i < length && !IsWordLetter(at(i))) ++i;
  if (i >= length) {
    Position = 0;
    return {};
  }
  const std::size_t start = i;
  while (IsWordLetter(at(i))) ++i;
  // i is the 0-based place of the byte that ended the run; continue after it.
  Position = static_cast<int>(i) + 2;
  return std::string(Line.substr(start, i - start));
}

}  // namespace UDict
