// A heap block of bytes that grows, shrinks in place and is copied, moved and freed like a value.
#include "zarnel/platform/ByteBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

namespace PlatformTests {
namespace {

using Platform::TByteBuffer;

// The loop appends one byte at a time so that the block has to grow many times, while a
// std::string built in step holds the bytes that must survive each move.
TEST(ByteBuffer, GrowsByDoublingAndShrinksToItsSizeKeepingItsBytes) {
  TByteBuffer buffer;
  EXPECT_EQ(buffer.Capacity(), 0u);
  std::string expected;
  for (int i = 0; i < 3000; ++i) {
    buffer.PushBack(static_cast<char>('a' + i % 26));
    expected.push_back(static_cast<char>('a' + i % 26));
  }
  buffer.Append("tail");
  expected += "tail";
  EXPECT_EQ(buffer.View(), expected);
  // 3004 bytes have gone in, so the capacity must stay below 6008; growth that doubles a full
  // block keeps within that.
  EXPECT_LT(buffer.Capacity(), 2 * expected.size());
  // Cutting the size leaves the block as large as it was; ShrinkToFit is what gives the room back.
  buffer.Resize(1000);
  EXPECT_GT(buffer.Capacity(), 1000u);
  buffer.ShrinkToFit();
  EXPECT_EQ(buffer.Capacity(), 1000u);
  EXPECT_EQ(buffer.View(), expected.substr(0, 1000));
  EXPECT_EQ(buffer.Back(), expected[999]);
  buffer.Resize(0);
  buffer.ShrinkToFit();
  EXPECT_EQ(buffer.Capacity(), 0u);
  EXPECT_EQ(buffer.Data(), nullptr);
}

TEST(ByteBuffer, ReserveTakesExactlyTheRoomAskedFor) {
  TByteBuffer buffer;
  buffer.Reserve(777);
  EXPECT_EQ(buffer.Capacity(), 777u);
  EXPECT_TRUE(buffer.Empty());
  // A request below the present capacity must not shrink the block.
  buffer.Reserve(10);
  EXPECT_EQ(buffer.Capacity(), 777u);
}

TEST(ByteBuffer, AnAlignedBlockBeginsAtTheAlignmentAndGrowsAndShrinksLikeAnother) {
  // The alignment is 65536, and 100000 is no multiple of it, so the capacity check also shows that
  // the size is not rounded up.
  constexpr std::size_t Alignment = std::size_t{1} << 16;
  TByteBuffer buffer;
  buffer.ReserveAligned(100000, Alignment);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(buffer.Data()) % Alignment, 0u);
  EXPECT_EQ(buffer.Capacity(), 100000u);
  // 150000 bytes do not fit the 100000 reserved, so Append has to grow an aligned block.
  const std::string bytes(150000, 'q');
  buffer.Append(bytes);
  buffer.ShrinkToFit();
  EXPECT_EQ(buffer.View(), bytes);
  EXPECT_EQ(buffer.Capacity(), bytes.size());
  // A buffer that holds a block keeps it, only growing it.
  buffer.ReserveAligned(200000, Alignment);
  EXPECT_EQ(buffer.Capacity(), 200000u);
  EXPECT_EQ(buffer.View(), bytes);
}

TEST(ByteBuffer, CopiesOwnTheirBytesAndAMoveLeavesTheSourceEmpty) {
  // The explicit length of 7 keeps the zero byte in the middle; read as a C string the text would
  // end after "one".
  TByteBuffer original(std::string_view("one\0two", 7));
  TByteBuffer copy = original;
  copy.Data()[0] = 'O';
  EXPECT_EQ(original.View(), std::string_view("one\0two", 7));
  EXPECT_EQ(copy.View(), std::string_view("One\0two", 7));
  TByteBuffer moved = std::move(copy);
  EXPECT_EQ(moved.View(), std::string_view("One\0two", 7));
  EXPECT_EQ(copy.Capacity(), 0u);  // NOLINT(bugprone-use-after-move): a moved-from buffer is empty
  // The target already holds a block here, unlike in the construction above.
  moved = original;
  EXPECT_EQ(moved.View(), original.View());
  // Clear gives up the block as well as the bytes, with no ShrinkToFit.
  moved.Clear();
  EXPECT_TRUE(moved.Empty());
  EXPECT_EQ(moved.Capacity(), 0u);
}

}  // namespace
}  // namespace PlatformTests
