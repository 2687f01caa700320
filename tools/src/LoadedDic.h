// Word lists loaded as the game loads them, and what the tool tells about their files.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/UDict.h"

namespace ZarnelDic {

// A failure the user has been told about already.
class EReported : public std::exception {
 public:
  const char* what() const noexcept override { return "reported"; }
};

// Loads FileName into Dic with LoadDic, in whichever form the file is. When no file was loaded
// the loader has said why, and EReported is thrown.
void LoadWordList(UDict::TDic& Dic, const std::string& FileName);

// The word list used where a command's DIC is left out: the Full.Dic installed with the game, or,
// in a build folder, the one beside the program.
std::string InstalledWordList();

// The word list that the first of Operands names, or the installed one when there are none.
std::string WordListOperand(const std::vector<std::string>& Operands);

enum class TFileForm { Encoded, PlainText };

// The form the loader reads the file in: encoded when the first byte of its first line has the
// top bit set. An empty file, or one whose first line is empty, is plain text.
TFileForm FileFormOf(const std::string& FileName);
std::string_view FormName(TFileForm Form);

}  // namespace ZarnelDic
