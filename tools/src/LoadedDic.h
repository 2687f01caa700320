// Word lists loaded as the game loads them, and what the tool tells about their files.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "zarnel/dictionary/UDict.h"

namespace ZarnelDic {

// A failure the user has been told about already.
class EReported : public std::exception {
 public:
  const char* what() const noexcept override { return "reported"; }
};

// The operand that names standard input or output, as for sort and grep.
inline constexpr std::string_view StandardStream = "-";

// Loads the file that Operand names ("-" for standard input) into Dic with LoadDic, in whichever
// form the file is, reading it once; a pipe or device is read as a stream. When no file was
// loaded the loader has said why, and EReported is thrown. A text read as the encoded form by its
// first byte is said so, once, on the error stream.
void LoadWordList(UDict::TDic& Dic, const std::string& Operand);

// The word list used where a command's DIC is left out: the Full.Dic installed with the game, or,
// in a build folder, the one beside the program.
std::string InstalledWordList();

// The word list that the first of Operands names, or the installed one when there are none.
std::string WordListOperand(const std::vector<std::string>& Operands);

enum class TFileForm { Encoded, PlainText };

// The form the loaded file was read in: encoded when the first byte of its first line has the
// top bit set. An empty file, or one whose first line is empty, is plain text.
TFileForm FileFormOf(const UDict::TDic& Dic);
std::string_view FormName(TFileForm Form);

}  // namespace ZarnelDic
