// What a search asks of each word that the index could not rule out.
#pragma once

#include <string_view>

namespace Zarnel::Detail {

class TWordTest {
 public:
  virtual ~TWordTest() = default;
  // REQUIRES: Word holds only the letters a to z.
  virtual bool Accepts(std::string_view Word) const = 0;
};

}  // namespace Zarnel::Detail
