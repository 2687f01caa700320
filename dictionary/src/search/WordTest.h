// What a search asks of each word that the index could not rule out.
#pragma once

#include <cstddef>
#include <string_view>

namespace Zarnel::Detail {

class TStoreData;

class TWordTest {
 public:
  virtual ~TWordTest() = default;
  // The store searched, which outlives its searches: its index lets a search leap over the
  // words of a refused beginning.
  const TStoreData* Store = nullptr;
  // 0 when the test accepts Word; otherwise the length of a beginning of Word that no accepted
  // word has, so that a search passes over every word that begins with it unseen (Word's length
  // and one where it knows no shorter one). REQUIRES: Word holds only the letters a to z.
  virtual std::size_t Refusal(std::string_view Word) const = 0;
};

}  // namespace Zarnel::Detail
