/*
 * Holds a growable run of bytes in memory from the malloc family, so that realloc can resize it
 * and free can release it. Resize, and through it Append and PushBack, changes the used length and
 * asks Reallocate for a larger block only when the room runs out. Copies duplicate the used bytes,
 * while a move takes the block and leaves its source empty.
 */
#include "zarnel/platform/ByteBuffer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace Platform {

TByteBuffer::TByteBuffer(std::string_view Bytes) {
  Resize(Bytes.size());
  if (!Bytes.empty()) std::memcpy(this->Bytes, Bytes.data(), Bytes.size());
}

TByteBuffer::TByteBuffer(const TByteBuffer& Other) : TByteBuffer(Other.View()) {}

TByteBuffer::TByteBuffer(TByteBuffer&& Other) noexcept
    : Bytes(std::exchange(Other.Bytes, nullptr)),
      Used(std::exchange(Other.Used, 0)),
      Room(std::exchange(Other.Room, 0)) {}

// The parameter is already a finished copy, so a failed allocation leaves this buffer untouched.
TByteBuffer& TByteBuffer::operator=(TByteBuffer Other) noexcept {
  swap(*this, Other);
  return *this;
}

TByteBuffer::~TByteBuffer() {
  std::free(Bytes);
}

void swap(TByteBuffer& A, TByteBuffer& B) noexcept {
  std::swap(A.Bytes, B.Bytes);
  std::swap(A.Used, B.Used);
  std::swap(A.Room, B.Room);
}

void TByteBuffer::Reallocate(std::size_t NewRoom) {
  if (NewRoom == 0) {
    Clear();
    return;
  }
  void* const moved = std::realloc(Bytes, NewRoom);
  // A failed realloc keeps the old block, so Bytes and Room still describe it.
  if (moved == nullptr) throw std::bad_alloc();
  Bytes = static_cast<char*>(moved);
  Room = NewRoom;
}

void TByteBuffer::Reserve(std::size_t Bytes) {
  if (Bytes > Room) Reallocate(Bytes);
}

void TByteBuffer::ReserveAligned(std::size_t Bytes, std::size_t Alignment) {
  // Only a first block gets the alignment; realloc need not keep it when the block grows.
  if (this->Bytes != nullptr || Bytes == 0) {
    Reserve(Bytes);
    return;
  }
  void* block = nullptr;
  if (posix_memalign(&block, Alignment, Bytes) != 0) throw std::bad_alloc();
  this->Bytes = static_cast<char*>(block);
  Room = Bytes;
}

void TByteBuffer::Resize(std::size_t Bytes) {
  // Doubling keeps repeated appends cheap: with room for 8, asking for 9 takes 16, but asking for
  // 20 takes 20.
  if (Bytes > Room) Reallocate(std::max(Bytes, 2 * Room));
  Used = Bytes;
}

void TByteBuffer::Append(std::string_view More) {
  const std::size_t at = Used;
  Resize(Used + More.size());
  if (!More.empty()) std::memcpy(Bytes + at, More.data(), More.size());
}

void TByteBuffer::PushBack(char Byte) {
  Resize(Used + 1);
  Bytes[Used - 1] = Byte;
}

void TByteBuffer::ShrinkToFit() {
  if (Used < Room) Reallocate(Used);
}

void TByteBuffer::Clear() {
  std::free(std::exchange(Bytes, nullptr));
  Used = 0;
  Room = 0;
}

}  // namespace Platform
