// Compares the word store's whole state with the literal model's, for the model test and the
// fuzz target alike.
#pragma once

#include <sstream>
#include <string>

#include "LiteralStoreModel.h"
#include "zarnel/dictionary/UDict.h"

namespace DictionaryTests {

// The first field in which the two differ, with both values; empty when they agree.
inline std::string StateDifference(const UDict::TDic& Dic, const LiteralStoreModel& Model) {
  std::ostringstream out;
  const auto check = [&out](const char* Name, const auto& Ours, const auto& Theirs) {
    if (out.tellp() == 0 && !(Ours == Theirs)) out << Name << " differs";
  };
  check("FirstLetter", Dic.FirstLetter, Model.FirstLetter);
  check("LastLetter", Dic.LastLetter, Model.LastLetter);
  check("MinLength", Dic.MinLength, Model.MinLength);
  check("MaxLength", Dic.MaxLength, Model.MaxLength);
  check("SavedFirstLetter", Dic.SavedFirstLetter, Model.SavedFirstLetter);
  check("SavedLastLetter", Dic.SavedLastLetter, Model.SavedLastLetter);
  check("SavedMinLength", Dic.SavedMinLength, Model.SavedMinLength);
  check("SavedMaxLength", Dic.SavedMaxLength, Model.SavedMaxLength);
  check("LetterIndex", Dic.LetterIndex, Model.LetterIndex);
  check("IndexDirty", Dic.IndexDirty, Model.IndexDirty);
  check("MaxWordLength", Dic.MaxWordLength, Model.MaxWordLength);
  if (out.tellp() == 0 && Dic.CurIndex != Model.CurIndex)
    out << "CurIndex " << Dic.CurIndex << " != " << Model.CurIndex;
  if (out.tellp() == 0 && Dic.CurWord != Model.CurWord)
    out << "CurWord '" << Dic.CurWord << "' != '" << Model.CurWord << "'";
  if (out.tellp() == 0 && Dic.PrevWord != Model.PrevWord)
    out << "PrevWord '" << Dic.PrevWord << "' != '" << Model.PrevWord << "'";
  return out.str();
}

}  // namespace DictionaryTests
