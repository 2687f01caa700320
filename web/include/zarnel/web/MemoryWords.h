// The game's word list from bytes held in memory, as a page receives it: no file is read.
#pragma once

#include <stdexcept>
#include <string_view>

#include "zarnel/puzzle/WordCheck.h"

namespace ZarnelWeb {

// Bytes that are no word list of the encoded form; the text says why.
class EWordListBytesError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The game's rule over the encoded word list in Bytes (as zarnel-dic convert writes it, Full.Dic):
// the same answers as IsValidWord of a store that loaded a file of these bytes, whatever rules its
// entries break. The check owns its word store. Throws EWordListBytesError for bytes in plain text
// or empty, or a list that memory or the store's limits cannot hold.
U_Zarnel::TWordCheck WordCheckFromBytes(std::string_view Bytes);

}  // namespace ZarnelWeb
