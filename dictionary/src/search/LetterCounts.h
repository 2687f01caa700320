// Letters as a rack holds them: how many of each, and how many blanks (`?`) for any letter.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "WordTest.h"

namespace Zarnel::Detail {

class TLetterCounts final : public TWordTest {
 public:
  // Throws EPatternError naming the position of a byte that is neither a letter nor `?`.
  explicit TLetterCounts(std::string_view Letters);

  // Accepts the words made of some of the letters, each used at most as often as held.
  std::size_t Refusal(std::string_view Word) const override;
  std::size_t Total() const { return Count; }
  // How many of each letter, and how many blanks.
  const std::array<std::uint8_t, 26>& Letters() const { return Held; }
  std::size_t BlankCount() const { return Blanks; }
  // The lowest and highest letter a word may begin with; 'a' and 'z' with a blank.
  char FirstLetter() const { return Lowest; }
  char LastLetter() const { return Highest; }

 private:
  std::array<std::uint8_t, 26> Held{};
  std::size_t Blanks = 0;
  std::size_t Count = 0;
  char Lowest = 'z';
  char Highest = 'a';
};

}  // namespace Zarnel::Detail
