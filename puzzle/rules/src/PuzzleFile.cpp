/*
 * Turns the text of a puzzle file into a checked puzzle, and a puzzle back into lines. Reading
 * first brings the text to UTF-8, then makes sure the section is there, and then checks title,
 * beginnings, letters and level in that order. The first fault throws, so a message names one
 * fault even when the file has several, and a puzzle is returned only when every check has passed.
 * Writing checks nothing and relies on the caller's puzzle keeping the rules.
 */
#include "zarnel/puzzle/PuzzleFile.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "zarnel/platform/IniFile.h"
#include "zarnel/platform/TextEncoding.h"
#include "zarnel/platform/WholeFile.h"
#include "zarnel/puzzle/Counted.h"

namespace U_Zarnel {

namespace {

constexpr std::string_view Section = "Puzzle";

// Compares with the ASCII range, so the answer does not depend on the locale and an accented
// capital is refused.
bool IsCapital(char Character) {
  return Character >= 'A' && Character <= 'Z';
}

// A character as a message can show it.
std::string Shown(char32_t Character) {
  // Space and the control characters would be invisible between quotes, so they are shown by
  // number: a tab as "byte 0x09", an e with acute accent as "character U+00E9".
  if (Character > ' ' && Character < 0x7F)
    return std::string("'") + static_cast<char>(Character) + "'";
  char Hex[32];
  if (Character < 0x80) {
    std::snprintf(Hex, sizeof Hex, "byte 0x%02X", static_cast<unsigned>(Character));
  } else {
    std::snprintf(Hex, sizeof Hex, "character U+%04X", static_cast<unsigned>(Character));
  }
  return Hex;
}

// The controls of both halves, and the two characters that the window would take for a line
// break.
bool BreaksTheLine(char32_t Character) {
  return Character < ' ' || (Character >= 0x7F && Character <= 0x9F) || Character == 0x2028 ||
         Character == 0x2029;
}

// The whole file in UTF-8: a file that is no well-formed UTF-8 was written in the Western set.
std::string Utf8Text(std::string_view Text) {
  // The choice holds for the whole text: a single malformed byte makes every character be read as
  // Western.
  return Platform::IsUtf8(Text) ? std::string(Text) : Platform::Utf8FromWestern(Text);
}

// Looks up keys in one text and words the faults. It keeps only a view of the text and a reference
// to the name, so both must outlive it; ParsePuzzleText holds the converted text in a local for
// that reason.
class TFileCheck {
 public:
  TFileCheck(std::string_view Text, const std::string& FileName) : Text(Text), FileName(FileName) {}

  // The key's value; throws when it is missing.
  std::string Value(std::string_view Key) const {
    const std::optional<std::string> Found = OptionalValue(Key);
    if (!Found) Fail(Key, "missing from section [" + std::string(Section) + "]");
    return *Found;
  }

  std::optional<std::string> OptionalValue(std::string_view Key) const {
    return Platform::FindIniValue(Text, Section, Key);
  }

  [[noreturn]] void Fail(std::string_view Key, const std::string& Fault) const {
    throw EPuzzleFileError("Puzzle file " + FileName + ", key " + std::string(Key) + ": " + Fault);
  }

  // Items distinct and in alphabetical order; Kind names them in the message.
  template <typename TItems>
  void CheckSorted(std::string_view Key, const TItems& Items, std::string_view Kind) const {
    // Comparing neighbours is enough: when each item is greater than the one before, no two can be
    // equal. A repeat further apart shows up as wrong order: in "AHE BEE AHE" the fault is that
    // BEE stands before AHE.
    for (std::size_t i = 1; i < Items.size(); ++i) {
      const std::string Before(Items[i - 1]), After(Items[i]);
      if (Before == After) Fail(Key, Before + " is given twice");
      if (After < Before) {
        Fail(Key, Before + " stands before " + After + "; the " + std::string(Kind) +
                      " must be in alphabetical order");
      }
    }
  }

 private:
  std::string_view Text;
  const std::string& FileName;
};

std::string CheckedTitle(const TFileCheck& Check) {
  const std::string Key = "Title";
  std::string Title = Check.Value(Key);
  if (Title.empty()) Check.Fail(Key, "is empty");
  // Decoded first so that the limit counts characters: 120 accented letters pass although they
  // take 240 bytes in UTF-8.
  const std::u32string Characters = Platform::Utf8Characters(Title);
  const auto Control = std::find_if(Characters.begin(), Characters.end(), BreaksTheLine);
  if (Control != Characters.end())
    Check.Fail(Key, "holds " + Shown(*Control) + ", not one line of text");
  if (Characters.size() > MaxTitleLength) {
    Check.Fail(Key, "is longer than " + std::to_string(MaxTitleLength) + " characters");
  }
  return Title;
}

std::array<std::string, WordLineCount> CheckedBeginnings(const TFileCheck& Check) {
  const std::string Key = "Words";
  const std::string Value = Check.Value(Key);
  std::vector<std::string> Items;
  std::size_t Start = 0;
  while (true) {
    const std::size_t Space = Value.find(' ', Start);
    // For the last item Space is npos, and the huge count that results is cut to the end of the
    // text. A space at the very end leaves Start equal to the size, which gives an empty item and
    // so the message about single spaces.
    Items.push_back(Value.substr(Start, Space - Start));
    if (Space == std::string::npos) break;
    Start = Space + 1;
  }
  // The items are checked before their number, so a doubled space is reported as a spacing fault
  // and not as eleven beginnings.
  for (const std::string& Item : Items) {
    if (Item.empty()) Check.Fail(Key, "the beginnings must be separated by single spaces");
    if (Item.size() != 3 || !std::all_of(Item.begin(), Item.end(), IsCapital)) {
      Check.Fail(Key, "\"" + Item + "\" is not three capital letters");
    }
  }
  if (Items.size() != WordLineCount) {
    Check.Fail(Key, "has " + Counted(Items.size(), "beginning") + ", not ten");
  }
  Check.CheckSorted(Key, Items, "beginnings");
  std::array<std::string, WordLineCount> Beginnings;
  // The count check above makes this copy fill the array exactly; with more items it would write
  // past the end.
  std::copy(Items.begin(), Items.end(), Beginnings.begin());
  return Beginnings;
}

std::string CheckedLetters(const TFileCheck& Check) {
  const std::string Key = "Letters";
  const std::string Letters = Check.Value(Key);
  const auto Other = std::find_if_not(Letters.begin(), Letters.end(), IsCapital);
  if (Other != Letters.end()) {
    // The search goes byte by byte, but capitals are single bytes, so the first other byte begins
    // a character. Decoding from there shows that character whole and not a fragment of it.
    const auto Rest = std::string_view(Letters).substr(Other - Letters.begin());
    Check.Fail(Key, Shown(Platform::Utf8Characters(Rest).front()) + " is not a capital letter");
  }
  // Only capitals are left at this point, so the number of bytes is the number of letters.
  if (Letters.size() != WordLineCount) {
    Check.Fail(Key, "has " + Counted(Letters.size(), "letter") + ", not ten");
  }
  std::vector<std::string> Items;
  for (const char Letter : Letters) Items.emplace_back(1, Letter);
  Check.CheckSorted(Key, Items, "letters");
  return Letters;
}

std::optional<TLevel> CheckedLevel(const TFileCheck& Check) {
  const std::string Key = "Level";
  const std::optional<std::string> Name = Check.OptionalValue(Key);
  // A missing key is no fault here, but a key with an unknown name is refused below and not
  // treated as missing.
  if (!Name) return std::nullopt;
  const std::optional<TLevel> Level = ParseLevel(*Name);
  if (!Level) Check.Fail(Key, "\"" + *Name + "\" is not easy, medium or hard");
  return Level;
}

}  // namespace

TPuzzle ReadPuzzleFile(const std::string& FileName) {
  // A puzzle file is small; a pipe is read to its end, as the user who named it expects.
  const Platform::TReadRules Rules{.SpecialFiles = Platform::TSpecialFiles::ReadAsStream,
                                   .MaxBytes = Platform::MaxSettingsFileBytes};
  return ParsePuzzleText(Platform::ReadWholeFile(FileName, Rules), FileName);
}

TPuzzle ParsePuzzleText(std::string_view Text, const std::string& FileName) {
  // Check refers to this string until the last key is read, so it must stay a named local.
  const std::string Utf8 = Utf8Text(Text);
  // An empty file, a picture or any other file opened by mistake is no puzzle with a key missing.
  if (!Platform::HasIniSection(Utf8, Section)) {
    throw EPuzzleFileError(FileName + " is not a puzzle file: " +
                           (Text.empty() ? std::string("it is empty")
                                         : "it has no section [" + std::string(Section) + "]"));
  }
  const TFileCheck Check(Utf8, FileName);
  TPuzzle Puzzle;
  Puzzle.Title = CheckedTitle(Check);
  Puzzle.Beginnings = CheckedBeginnings(Check);
  Puzzle.Letters = CheckedLetters(Check);
  Puzzle.Level = CheckedLevel(Check);
  return Puzzle;
}

std::vector<std::string> PuzzleFileLines(const TPuzzle& Puzzle,
                                         const std::vector<std::string>& Comments) {
  std::vector<std::string> Lines = {std::string("[").append(Section).append("]")};
  for (const std::string& Comment : Comments) Lines.push_back("; " + Comment);
  std::string Words;
  for (const std::string& Beginning : Puzzle.Beginnings) {
    // Puts a space between beginnings only, as CheckedBeginnings refuses one at either end.
    if (!Words.empty()) Words += ' ';
    Words += Beginning;
  }
  Lines.push_back("Title=" + Puzzle.Title);
  Lines.push_back("Words=" + Words);
  Lines.push_back("Letters=" + Puzzle.Letters);
  if (Puzzle.Level) Lines.push_back("Level=" + std::string(LevelName(*Puzzle.Level)));
  return Lines;
}

}  // namespace U_Zarnel
