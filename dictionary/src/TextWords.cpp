#include "dictionary/TextWords.h"

#include "Letters.h"
#include "platform/Strings.h"

namespace UDict {

std::string NextTextWord(std::string_view Line, int& Position) {
  if (Line.empty() || Position < 1) return {};
  // The line as if ended by ',': a run at the very end is closed like any other.
  const std::size_t length = Line.size() + (Line.back() == ',' ? 0 : 1);
  const auto at = [Line](std::size_t i) { return i < Line.size() ? Line[i] : ','; };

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

std::vector<std::string> TextLineWords(std::string_view Line) {
  const std::string lower = Platform::LowerCase(Line);
  std::vector<std::string> words;
  int position = 1;
  // Up to and including the last byte, so a one-letter word that ends the line is kept.
  while (position > 0 && static_cast<std::size_t>(position) <= lower.size()) {
    std::string word = NextTextWord(lower, position);
    if (!word.empty()) words.push_back(std::move(word));
  }
  return words;
}

}  // namespace UDict
