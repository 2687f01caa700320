// Memory running out while a word store is read or made: an EWordStoreError of kind OutOfMemory
// naming the file, never a bare std::bad_alloc and never a half-made store.
#include <gtest/gtest.h>

#include "AllocationFaults.h"
#include "DicFilesFixture.h"
#include "zarnel/WordStore.h"

namespace DictionaryTests {
namespace {

constexpr std::size_t Large = 1 << 20;

class StoreMemoryTest : public DicFilesTest {};

TEST_F(StoreMemoryTest, RunningOutWhileReadingOrMakingTheStoreIsAnErrorOfItsKind) {
  std::string text;
  for (unsigned i = 0; text.size() < 2 * Large; ++i) {
    for (unsigned rest = i; rest > 0; rest /= 26) text += static_cast<char>('a' + rest % 26);
    text += "s\n";
  }
  const std::string list = MakeList("big.txt", text);
  // The first large block is the file's bytes; the next ones are the store's own.
  for (const int allowed : {0, 1}) {
    SCOPED_TRACE(allowed);
    const TAllocationFault fault(Large, allowed);
    try {
      Zarnel::TWordStore::Load(list);
      ADD_FAILURE() << "no error";
    } catch (const Zarnel::EWordStoreError& Error) {
      EXPECT_TRUE(fault.Struck());
      EXPECT_EQ(Error.Kind(), Zarnel::EWordStoreError::TKind::OutOfMemory);
      EXPECT_EQ(Error.FileName(), list);
      EXPECT_EQ(Error.SystemError(), std::errc::not_enough_memory);
    }
  }
  EXPECT_GT(Zarnel::TWordStore::Load(list).Size(), 0u);
}

}  // namespace
}  // namespace DictionaryTests
