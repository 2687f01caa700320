// A word store as the bytes of a saved file, kept in memory.
#include <new>

#include "StoreData.h"
#include "zarnel/WordStore.h"

namespace Zarnel {

std::string TWordStore::Text(TForm Form) const {
  std::string text;
  try {
    if (Form == TForm::PlainText) {
      for (const auto word : *this) text.append(word).append("\r\n");
    } else {
      const UDict::TWordList& list = Data->List();
      for (UDict::TEntryReader reader(list, 0); reader.Position() < list.Count();)
        text.append(reader.Next()).append("\r\n");
    }
  } catch (const std::bad_alloc&) {
    throw EWordStoreError(EWordStoreError::TKind::OutOfMemory, {},
                          "Not enough memory for the text of a word list",
                          std::make_error_code(std::errc::not_enough_memory));
  }
  return text;
}

}  // namespace Zarnel
