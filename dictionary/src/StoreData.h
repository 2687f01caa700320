// What a word store holds: the entries as the game's store keeps them, and their index with every
// letter's checkpoints built, so that nothing changes once the store is made and any number of
// threads may read it.
#pragma once

#include <cstddef>
#include <string>

#include "zarnel/WordStore.h"
#include "zarnel/dictionary/LookupIndex.h"
#include "zarnel/dictionary/WordList.h"
#include "zarnel/platform/ByteBuffer.h"

namespace Zarnel::Detail {

struct TStoreData {
  UDict::TWordList List;
  UDict::TLookupIndex Index;
  UDict::TLetterIndex Letters{};
  std::size_t Longest = 0;
};

// The store of a word list file's bytes, of either form; FileName names it in errors (empty for
// bytes from memory). Throws EWordStoreError.
std::shared_ptr<const TStoreData> StoreOfBytes(const std::string& FileName,
                                               Platform::TByteBuffer Bytes);

}  // namespace Zarnel::Detail
