// What a word store holds: the entries as the game's store keeps them, and their index, whose
// letters' checkpoints are built when a letter is first asked about. The first thread to ask
// builds them, once; any others asking the same letter wait for it, and nothing else changes
// once the store is made.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "IndexBuilder.h"
#include "search/SignatureIndex.h"
#include "zarnel/WordStore.h"
#include "zarnel/dictionary/LookupIndex.h"
#include "zarnel/dictionary/WordList.h"
#include "zarnel/platform/ByteBuffer.h"

namespace Zarnel::Detail {

class TStoreData {
 public:
  // REQUIRES: Read keeps the store's rules (checked, or made so).
  explicit TStoreData(UDict::TIndexedList Read);

  const UDict::TWordList& List() const { return Entries; }
  std::size_t Longest() const { return LongestWord; }
  // The index for what needs no checkpoints: the letters' offsets and the counts.
  const UDict::TLookupIndex& Index() const { return LookupIndex; }
  // The index with Letter's checkpoints built, for its lookups. REQUIRES: Letter in 'a'..'z'.
  const UDict::TLookupIndex& IndexFor(char Letter) const;
  // Heap bytes of the entries, of the index with every letter built and of the words by their
  // letters once made.
  std::size_t MemoryUsed() const;
  // The words by their letters, made by Make when first asked for, once whichever threads ask.
  const TSignatureIndex& Signatures(const std::function<TSignatureIndex()>& Make) const;

 private:
  UDict::TWordList Entries;
  UDict::TLetterIndex Letters{};
  std::size_t LongestWord = 0;
  // Written only by the builds of IndexFor, each letter's part once.
  mutable UDict::TLookupIndex LookupIndex;
  mutable std::array<std::atomic<bool>, 26> Built{};
  mutable std::array<std::once_flag, 26> Building;
  mutable std::unique_ptr<const TSignatureIndex> SignatureIndex;
  mutable std::atomic<bool> SignaturesBuilt{false};
  mutable std::once_flag BuildingSignatures;
};

// The store of a word list file's bytes, of either form, an encoded list that breaks the rules
// taken as Mode says; FileName names it in errors (empty for bytes from memory). Throws
// EWordStoreError.
std::shared_ptr<const TStoreData> StoreOfBytes(const std::string& FileName,
                                               Platform::TByteBuffer Bytes,
                                               TWordStore::TLoadMode Mode);

}  // namespace Zarnel::Detail
