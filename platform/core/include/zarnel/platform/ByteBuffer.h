// Bytes in one block of the C heap, which, unlike a std::string's, can shrink where it lies: a
// file's text tightened in place gives back its freed tail without being copied (a large block is
// remapped, not moved).
#pragma once

#include <cstddef>
#include <string_view>

namespace Platform {

class TByteBuffer {
 public:
  TByteBuffer() = default;
  explicit TByteBuffer(std::string_view Bytes);
  TByteBuffer(const TByteBuffer& Other);
  TByteBuffer(TByteBuffer&& Other) noexcept;
  TByteBuffer& operator=(TByteBuffer Other) noexcept;
  ~TByteBuffer();

  char* Data() { return Bytes; }
  const char* Data() const { return Bytes; }
  std::size_t Size() const { return Used; }
  std::size_t Capacity() const { return Room; }
  bool Empty() const { return Used == 0; }
  char Back() const { return Bytes[Used - 1]; }
  std::string_view View() const { return {Bytes, Used}; }

  // Room for at least Bytes bytes, exactly that many when it grows. Throws std::bad_alloc.
  void Reserve(std::size_t Bytes);
  // As Reserve, the block beginning at a multiple of Alignment (a power of two) when the buffer
  // holds none yet.
  void ReserveAligned(std::size_t Bytes, std::size_t Alignment);
  // New bytes are left as they are in memory. Growing beyond the room at least doubles it, so that
  // appending costs a constant per byte.
  void Resize(std::size_t Bytes);
  void Append(std::string_view More);
  void PushBack(char Byte);
  // The room cut to the size, in place.
  void ShrinkToFit();
  // Frees the block.
  void Clear();

  friend void swap(TByteBuffer& A, TByteBuffer& B) noexcept;

 private:
  void Reallocate(std::size_t NewRoom);

  char* Bytes = nullptr;
  std::size_t Used = 0;
  std::size_t Room = 0;
};

}  // namespace Platform
