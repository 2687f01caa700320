/*
 * Fills a store's index lazily behind const methods: the constructor settles the letters' offsets,
 * while each letter's checkpoints and the signature index are built when first needed, each under
 * its own once flag.
 */
#include "StoreData.h"

#include <cassert>

#include "Letters.h"

namespace Zarnel::Detail {

TStoreData::TStoreData(UDict::TIndexedList Read) : Entries(std::move(Read.List)) {
  std::int32_t longest = 0;
  Read.Index.Finish(Entries, Letters, longest, LookupIndex);
  LongestWord = static_cast<std::size_t>(longest);
}

const UDict::TLookupIndex& TStoreData::IndexFor(char Letter) const {
  const std::size_t slot = UDict::LetterSlot(Letter);
  // Once a letter is built, its lookups pay one load here, not a call.
  if (!Built[slot].load(std::memory_order_acquire)) {
    std::call_once(Building[slot], [this, Letter, slot] {
      // The load checked every entry, so no letter is refused.
      [[maybe_unused]] const bool covered = LookupIndex.Prepare(Entries, Letters, Letter);
      assert(covered);
      // Pairs with the acquire load above: a thread that reads true also sees the finished
      // checkpoints.
      Built[slot].store(true, std::memory_order_release);
    });
  }
  return LookupIndex;
}

const TSignatureIndex& TStoreData::Signatures(const std::function<TSignatureIndex()>& Make) const {
  std::call_once(BuildingSignatures, [this, &Make] {
    // If Make throws, the once flag stays unset and the next caller tries again.
    SignatureIndex = std::make_unique<const TSignatureIndex>(Make());
    SignaturesBuilt.store(true, std::memory_order_release);
  });
  return *SignatureIndex;
}

std::size_t TStoreData::MemoryUsed() const {
  for (char letter = 'a'; letter <= 'z'; ++letter) IndexFor(letter);
  // The flag is asked, not the pointer, which another thread may be setting.
  const std::size_t signatures =
      SignaturesBuilt.load(std::memory_order_acquire) ? SignatureIndex->MemoryUsed() : 0;
  return sizeof(TStoreData) + Entries.MemoryUsed() + LookupIndex.MemoryUsed() + signatures;
}

}  // namespace Zarnel::Detail
