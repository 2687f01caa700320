// Memory that runs out on purpose: while a TAllocationFault lives, the program's allocations of
// at least a given size fail with std::bad_alloc once a given number of them has succeeded. The
// sanitizers end the process where memory really runs out, so this is how a test sees what the
// code does then. Linked into a test program of its own, which it gives its operator new.
#pragma once

#include <cstddef>

namespace DictionaryTests {

class TAllocationFault {
 public:
  TAllocationFault(std::size_t LargeBytes, int LargeAllowed);
  ~TAllocationFault();
  TAllocationFault(const TAllocationFault&) = delete;
  TAllocationFault& operator=(const TAllocationFault&) = delete;

  // Whether an allocation was refused.
  bool Struck() const;
};

}  // namespace DictionaryTests
