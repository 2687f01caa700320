#include "zarnel/web/MemoryWords.h"

#include <span>
#include <string>

#include "zarnel/WordStore.h"
#include "zarnel/dictionary/FileForm.h"
#include "zarnel/puzzle/DicPuzzles.h"

namespace ZarnelWeb {

U_Zarnel::TWordCheck WordCheckFromBytes(std::string_view Bytes) {
  if (!UDict::IsEncodedDicText(Bytes)) {
    throw EWordListBytesError("The word list received is not in the encoded form (" +
                              std::to_string(Bytes.size()) + " bytes)");
  }
  try {
    // Read as the game reads a file, a list answers as the game's store of that file.
    return U_Zarnel::WordCheckOf(
        Zarnel::TWordStore::FromBytes(std::as_bytes(std::span(Bytes.data(), Bytes.size())),
                                      Zarnel::TWordStore::TLoadMode::AsTheGame));
  } catch (const Zarnel::EWordStoreError& Error) {
    throw EWordListBytesError(std::string("The word list received cannot be used: ") +
                              Error.what());
  }
}

}  // namespace ZarnelWeb
