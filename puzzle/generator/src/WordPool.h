// The candidates of a generator's words, once: the common words that the game accepts and that are
// not blocked, each with its beginning and its last letter, and the game's answers for the words
// that puzzles ask about, remembered so that a year of puzzles asks each word once.
#pragma once

#include <array>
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
  // beginnings and ten last letters. Accepted, the words' AcceptedWords from a file, spares the
  // word list their questions; a pool of another Fingerprint than the file's must not be used.
  explicit TWordPool(const TGeneratorWords& Words, const std::vector<bool>& Accepted = {});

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

  // The puzzle of Level whose solution is Solution, as Make would give it had it drawn those
  // words, or nullopt when they give no puzzle of that level.
  std::optional<TGeneratedPuzzle> PuzzleOf(const TSolution& Solution, TLevel Level,
                                           const std::string& Title) const;

  // The message of a puzzle that could not be made.
  std::string NoPuzzleMessage(TLevel Level) const;

  // A hash of everything the pool and Make read besides their arguments: WordList, the fingerprint
  // of the word list's bytes, the common words with their sizes, the sizes at which the model
  // player knows the words that the common words' beginnings make, and the block list. Pools of
  // the same fingerprint make the same puzzles.
  std::uint64_t Fingerprint(std::uint64_t WordList) const;
  // Whether the game accepts each word that a common word's beginning makes, the beginnings in
  // order and the letters A to Z under each: asked of the word list, for a file to keep.
  std::vector<bool> AcceptedWords() const;

 private:
  // What the game and the block list say of a beginning with a last letter (a TAnswer).
  std::uint8_t Answer(int Beginning, int Last) const;
  // What a beginning makes with each of Letters, a letter set in order: bit N of the first ten
  // set when the N-th letter fits, of the next ten when the player knows that word, of the ten
  // after that when it is a common word; or Unshowable (see WordPool.cpp).
  std::uint32_t LineBits(int Beginning, const std::array<int, WordLineCount>& Letters) const;
  // The puzzle of the candidates Chosen (sorted), whose last letters are Letters and whose
  // LineBits are Bits, when it is one of Level: measured and proved to have one solution.
  std::optional<TGeneratedPuzzle> Judged(const std::array<std::size_t, WordLineCount>& Chosen,
                                         const std::array<int, WordLineCount>& Letters,
                                         const std::array<std::uint32_t, WordLineCount>& Bits,
                                         TLevel Level, const std::string& Title) const;
  // Whether the word list accepts a beginning with a last letter, as the file said or as asked.
  bool Accepts(int Beginning, int Last) const;

  TWordCheck IsValidWord;
  std::string CommonListName;
  std::string WordListName;
  std::vector<TCandidate> Words;
  // The beginnings of the common words, each once, in order.
  std::vector<int> CommonBeginnings;
  // The hash of the lists, for Fingerprint.
  std::uint64_t Inputs = 0;
  // Per four-letter word: a TAnswer.
  mutable std::vector<std::uint8_t> Answers;
  // Per four-letter word: its size where the model player knows it, else 255.
  std::vector<std::uint8_t> KnownSizes;
};

}  // namespace U_Zarnel
