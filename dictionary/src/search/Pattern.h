// A word pattern: letters, `?` for any letter, `*` for any run of letters, `[...]` for a class.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "WordTest.h"

namespace Zarnel::Detail {

// One place of a pattern: a run of any letters, or one letter of a set.
struct TPatternPlace {
  std::uint32_t Letters = 0;  // bit 0 for 'a' to bit 25 for 'z'
  bool Run = false;
};

class TPattern final : public TWordTest {
 public:
  // Throws EPatternError naming the position of the first fault.
  explicit TPattern(std::string_view Text);

  std::size_t Refusal(std::string_view Word) const override;
  // The letters before the first place that is no single letter.
  const std::string& Prefix() const { return Literal; }
  // The letters a word of the first place may begin with.
  std::uint32_t FirstLetters() const;
  // The letters a word of the last place may end with.
  std::uint32_t LastLetters() const;
  std::size_t MinLength() const { return Fixed; }
  // Of a pattern without a run; none when it has one.
  bool HasRun() const { return Runs; }

 private:
  bool Matches(std::string_view Word) const;
  std::size_t PlacesAfterLastRun() const;

  std::vector<TPatternPlace> Places;  // no two runs side by side
  std::string Literal;
  std::size_t Fixed = 0;  // places that are no run
  std::size_t Tail = 0;   // places after the last run, all of them where there is none
  bool Runs = false;
};

}  // namespace Zarnel::Detail
