#include "Pattern.h"

#include <bit>
#include <cstdio>

#include "zarnel/WordStore.h"

namespace Zarnel::Detail {

namespace {

constexpr std::uint32_t EveryLetter = (1U << 26) - 1;

// The letter lower-cased, or 0 when it is no ASCII letter.
char LowerLetter(char Byte) {
  const auto lower = static_cast<char>(Byte | 0x20);
  return lower >= 'a' && lower <= 'z' ? lower : '\0';
}

std::uint32_t Bit(char Lower) {
  return 1U << (Lower - 'a');
}

// A byte as a message shows it: printable ones as themselves, others by their code.
std::string Shown(char Byte) {
  const auto code = static_cast<unsigned char>(Byte);
  if (code >= 0x20 && code < 0x7f) return std::string("'") + Byte + "'";
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", code);
  return text;
}

class TReader {
 public:
  explicit TReader(std::string_view Text) : Text(Text) {}

  [[noreturn]] void Refuse(std::size_t At, const std::string& Why) const {
    throw EPatternError(At, "Bad pattern \"" + std::string(Text) + "\": " + Why);
  }
  [[noreturn]] void RefuseByte(std::size_t At, const std::string& Allowed) const {
    Refuse(At, "position " + std::to_string(At + 1) + " holds " + Shown(Text[At]) +
                   ", which is no " + Allowed);
  }

  // The letters of the class whose `[` is at Open; leaves Next after its `]`.
  std::uint32_t Class(std::size_t Open) {
    std::size_t at = Open + 1;
    const bool negated = at < Text.size() && Text[at] == '^';
    if (negated) ++at;
    std::uint32_t letters = 0;
    for (; at < Text.size() && Text[at] != ']'; ++at) {
      const char first = LowerLetter(Text[at]);
      if (first == '\0') RefuseByte(at, "letter");
      char last = first;
      if (at + 2 < Text.size() && Text[at + 1] == '-' && Text[at + 2] != ']') {
        last = LowerLetter(Text[at + 2]);
        if (last == '\0') RefuseByte(at + 2, "letter");
        if (last < first)
          Refuse(at, "the range at position " + std::to_string(at + 1) + " runs backwards");
        at += 2;
      }
      letters |= Bit(static_cast<char>(last + 1)) - Bit(first);
    }
    if (at == Text.size())
      Refuse(Open, "the [ at position " + std::to_string(Open + 1) + " is not closed");
    if (negated) letters = EveryLetter & ~letters;
    if (letters == 0)
      Refuse(Open, "the class at position " + std::to_string(Open + 1) + " holds no letter");
    Next = at + 1;
    return letters;
  }

  std::string_view Text;
  std::size_t Next = 0;
};

}  // namespace

TPattern::TPattern(std::string_view Text) {
  TReader reader(Text);
  bool literal = true;
  for (std::size_t at = 0; at < Text.size(); at = reader.Next) {
    reader.Next = at + 1;
    TPatternPlace place;
    if (Text[at] == '*') {
      place.Run = true;
    } else if (Text[at] == '?') {
      place.Letters = EveryLetter;
    } else if (Text[at] == '[') {
      place.Letters = reader.Class(at);
    } else if (const char letter = LowerLetter(Text[at]); letter != '\0') {
      place.Letters = Bit(letter);
    } else {
      reader.RefuseByte(at, "letter, '?', '*' or '['");
    }
    literal = literal && !place.Run && std::has_single_bit(place.Letters);
    if (literal) Literal.push_back(static_cast<char>('a' + std::countr_zero(place.Letters)));
    if (place.Run) {
      Runs = true;
      if (!Places.empty() && Places.back().Run) continue;
    } else {
      ++Fixed;
    }
    Places.push_back(place);
  }
  Tail = PlacesAfterLastRun();
}

std::size_t TPattern::PlacesAfterLastRun() const {
  std::size_t tail = 0;
  while (tail < Places.size() && !Places[Places.size() - 1 - tail].Run) ++tail;
  return tail;
}

std::uint32_t TPattern::FirstLetters() const {
  return Places.empty() || Places.front().Run ? EveryLetter : Places.front().Letters;
}

std::uint32_t TPattern::LastLetters() const {
  return Places.empty() || Places.back().Run ? EveryLetter : Places.back().Letters;
}

std::size_t TPattern::Refusal(std::string_view Word) const {
  // Up to the first run each place takes one letter, so that a letter refused there refuses
  // every word that begins as this one does up to it.
  for (std::size_t at = 0; at < Word.size() && at < Places.size() && !Places[at].Run; ++at)
    if ((Places[at].Letters & Bit(Word[at])) == 0) return at + 1;
  // The places after the last run take the word's last letters: most words fail there at once.
  if (Word.size() < Fixed) return Word.size() + 1;
  for (std::size_t back = 1; back <= Tail; ++back)
    if ((Places[Places.size() - back].Letters & Bit(Word[Word.size() - back])) == 0)
      return Word.size() + 1;
  return Matches(Word) ? 0 : Word.size() + 1;
}

bool TPattern::Matches(std::string_view Word) const {
  // One pass, going back only to the last run seen: each run then takes one letter more.
  const std::size_t none = Places.size();
  std::size_t place = 0;
  std::size_t run = none;
  std::size_t afterRun = 0;
  for (std::size_t at = 0; at < Word.size();) {
    if (place < Places.size() && Places[place].Run) {
      run = place++;
      afterRun = at;
    } else if (place < Places.size() && (Places[place].Letters & Bit(Word[at])) != 0) {
      ++place;
      ++at;
    } else if (run != none) {
      place = run + 1;
      at = ++afterRun;
    } else {
      return false;
    }
  }
  while (place < Places.size() && Places[place].Run) ++place;
  return place == Places.size();
}

}  // namespace Zarnel::Detail
