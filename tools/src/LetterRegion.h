// The words of one first letter of an encoded list, read where the file lies: a search that
// visits only that letter's words needs no more of a large list loaded.
#pragma once

#include <optional>
#include <string>

#include "zarnel/WordStore.h"

namespace ZarnelDic {

// A store of the words of FileName that begin with Letter ('a' to 'z'), made of that letter's
// entries alone, as TWordStore::Load makes them; none when the file is no mapped encoded list or
// those entries break the rules, for the caller to load it whole and say what it says. The other
// letters' entries are not read, nor judged, as for a lookup.
std::optional<Zarnel::TWordStore> LoadLetter(const std::string& FileName, char Letter);

}  // namespace ZarnelDic
