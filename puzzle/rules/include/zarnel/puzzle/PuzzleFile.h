// The puzzle file, a settings file of one section whose lines end with CR LF:
//   [Puzzle]
//   Title=Puzzle of 23 December 2026
//   Words=AHE BEE CHU DOR GAV KIT MIN REA SIG TEA
//   Letters=DEFGHKLMNX
//   Level=hard
// Words: ten distinct beginnings of three capitals, in alphabetical order, separated by single
// spaces. Letters: ten distinct capitals in alphabetical order. Title: one line of text of at most
// MaxTitleLength characters, shown in the window's description. Level: easy, medium or hard, the
// level the puzzle was made for; it may be left out, as files made before levels have none. The
// solution is not stored. Comment lines (";") may stand anywhere.
//
// The file is UTF-8 text; a file that is not well-formed UTF-8 is read in the Western single-byte
// set (Windows-1252), as older editors write it. Lines may also end with LF alone, or, in a file
// without any LF, with CR alone.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "zarnel/puzzle/Puzzle.h"

namespace U_Zarnel {

// A puzzle file that breaks the rules above; the text names the file, the key and the fault, or,
// for a file without the section [Puzzle], says that it is no puzzle file.
class EPuzzleFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Characters (code points), not bytes.
inline constexpr std::size_t MaxTitleLength = 120;

// Reads the file once (a pipe to its end, at most Platform::MaxSettingsFileBytes) and checks
// it; the puzzle's title is given in UTF-8. A file that cannot be read throws Platform::EFileError.
TPuzzle ReadPuzzleFile(const std::string& FileName);
// The same for the file's text; FileName only names it in messages.
TPuzzle ParsePuzzleText(std::string_view Text, const std::string& FileName);

// The file's lines, without line ends: the section, then each comment as "; " + comment, then the
// keys, Level only when the puzzle has one. REQUIRES: Puzzle keeps the rules above.
std::vector<std::string> PuzzleFileLines(const TPuzzle& Puzzle,
                                         const std::vector<std::string>& Comments);

}  // namespace U_Zarnel
