// The candidates of a generator's words, once: the common words that the game accepts and that are
// not blocked, each with its beginning and its last letter, and the game's answers for the words
// that puzzles ask about, remembered so that a year of puzzles asks each word once.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "zarnel/puzzle/Generator.h"

namespace U_Zarnel {

// Whether a set of ten letters, as a puzzle's Letters, is one to draw again.
using TLetterCheck = std::function<bool(const std::string&)>;

struct TCandidate {
  std::string Word;
  int Size;
  int Beginning;  // the first three letters as a number, 0 to 26^3 - 1
  int Last;       // the last letter, 0 to 25
};

class TWordPool {
 public:
  // Throws EGenerateError, naming the list at fault, when the candidates cannot give ten
  // beginnings and ten last letters.
  explicit TWordPool(const TGeneratorWords& Words);

  // Sorted by word, without repeats.
  const std::vector<TCandidate>& Candidates() const { return Words; }
  // The index of a candidate, or nullopt.
  std::optional<std::size_t> IndexOf(const std::string& Word) const;

  // A puzzle of Level, or nullopt when the tries run out. Each candidate is drawn with a chance in
  // proportion to its weight in Weights (0 leaves it out); all weigh the same when it is empty.
  // A set of ten letters that Shunned holds (as the puzzle's Letters) is drawn again while
  // others come.
  // The ten letters are drawn by LetterWeights, per letter from A to Z, where given, else by the
  // weights of their words; a letter without a word of weight is never drawn.
  std::optional<TGeneratedPuzzle> Make(std::uint64_t Seed, TLevel Level,
                                       const std::vector<int>& Weights, const std::string& Title,
                                       const TLetterCheck& Shunned = {},
                                       const std::vector<std::uint64_t>& LetterWeights = {}) const;

  // The message of a puzzle that could not be made.
  std::string NoPuzzleMessage(TLevel Level) const;

 private:
  // What the game and the block list say of a beginning with a last letter (a TAnswer).
  std::uint8_t Answer(int Beginning, int Last) const;

  TWordCheck IsValidWord;
  std::string CommonListName;
  std::string WordListName;
  std::vector<TCandidate> Words;
  // Per four-letter word: 0 not asked yet, 1 refused or blocked, 2 accepted.
  mutable std::vector<std::uint8_t> Answers;
  // Per four-letter word: its size where the model player knows it, else 255.
  std::vector<std::uint8_t> KnownSizes;
};

}  // namespace U_Zarnel
