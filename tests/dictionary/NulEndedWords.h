// Words laid out as the plain-text tokeniser leaves them: one after another in one text, each
// ended by a NUL, with the offset of each.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace DictionaryTests {

struct TNulEndedWords {
  std::string Text;
  std::vector<std::uint32_t> Starts;

  explicit TNulEndedWords(const std::vector<std::string>& Words) {
    for (const std::string& word : Words) {
      Starts.push_back(static_cast<std::uint32_t>(Text.size()));
      Text += word;
      Text += '\0';
    }
  }
};

}  // namespace DictionaryTests
