/*
 * Replaces the program's operator new and delete, realloc and posix_memalign so that large
 * allocations can be made to fail on demand. Each request passes RefusesLarge, which reads three
 * atomics shared by all threads; a TAllocationFault arms them when made and disarms them when
 * destroyed. As there is one set of them, only one fault should live at a time.
 */
#include "AllocationFaults.h"

#include <dlfcn.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>

namespace DictionaryTests {

namespace {

std::atomic<std::size_t> LargeSize{0};  // 0: no fault
// Large allocations still to be granted; it goes on falling below zero once they are refused.
std::atomic<int> LargeLeft{0};
std::atomic<bool> Refused{false};

// Whether a large block is refused now, as operator new would refuse it.
bool RefusesLarge(std::size_t Size) {
  const std::size_t Large = LargeSize.load();
  // Small requests stop before the countdown and use up nothing. fetch_sub gives the value before
  // it: with 2 allowed, the large requests see 2, 1, 0 and -1, so two pass and the later ones are
  // refused.
  if (Large == 0 || Size < Large || LargeLeft.fetch_sub(1) > 0) return false;
  Refused = true;
  return true;
}

void* Allocate(std::size_t Size, std::size_t Alignment = 0) {
  if (RefusesLarge(Size)) throw std::bad_alloc();
  // aligned_alloc wants a size that is a multiple of the alignment: 100 bytes aligned to 64 become
  // 128. For malloc, a size of 0 becomes 1, so that null can only mean failure.
  void* Memory = Alignment > alignof(std::max_align_t)
                     ? std::aligned_alloc(Alignment, (Size + Alignment - 1) / Alignment * Alignment)
                     : std::malloc(Size == 0 ? 1 : Size);
  if (Memory == nullptr) throw std::bad_alloc();
  return Memory;
}

}  // namespace

TAllocationFault::TAllocationFault(std::size_t LargeBytes, int LargeAllowed) {
  Refused = false;
  LargeLeft = LargeAllowed;
  // Set last, as a size other than 0 arms the fault: the count and the flag must be ready by then.
  LargeSize = LargeBytes;
}

TAllocationFault::~TAllocationFault() {
  // Refused and LargeLeft keep their values until the next fault sets them anew.
  LargeSize = 0;
}

bool TAllocationFault::Struck() const {
  return Refused;
}

}  // namespace DictionaryTests

using DictionaryTests::Allocate;

// Buffers that shrink in place take their blocks from realloc or posix_memalign, which fail as
// the C library's do; the ones they stand in for (the sanitizer's, or the C library's) do the rest.
extern "C" void* realloc(void* Memory, std::size_t Size) noexcept {
  using TRealloc = void* (*)(void*, std::size_t);
  // RTLD_NEXT finds the definition after this one in the search order; a plain call of realloc
  // would come back here.
  static const auto Next = reinterpret_cast<TRealloc>(dlsym(RTLD_NEXT, "realloc"));
  // The old block is left as it was and still belongs to the caller, as with any failed realloc.
  if (DictionaryTests::RefusesLarge(Size)) return nullptr;
  return Next(Memory, Size);
}
extern "C" int posix_memalign(void** Memory, std::size_t Alignment, std::size_t Size) noexcept {
  using TPosixMemalign = int (*)(void**, std::size_t, std::size_t);
  static const auto Next = reinterpret_cast<TPosixMemalign>(dlsym(RTLD_NEXT, "posix_memalign"));
  // posix_memalign reports failure by its return value, not through errno.
  if (DictionaryTests::RefusesLarge(Size)) return ENOMEM;
  return Next(Memory, Alignment, Size);
}

void* operator new(std::size_t Size) {
  return Allocate(Size);
}
void* operator new[](std::size_t Size) {
  return Allocate(Size);
}
void* operator new(std::size_t Size, std::align_val_t Alignment) {
  return Allocate(Size, static_cast<std::size_t>(Alignment));
}
void* operator new[](std::size_t Size, std::align_val_t Alignment) {
  return Allocate(Size, static_cast<std::size_t>(Alignment));
}
void* operator new(std::size_t Size, const std::nothrow_t&) noexcept {
  try {
    // Allocate reports failure by throwing, which this form must turn into null.
    return Allocate(Size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t Size, const std::nothrow_t& NoThrow) noexcept {
  return operator new(Size, NoThrow);
}
// Blocks from malloc and aligned_alloc both go back through free, so the forms below can ignore
// size and alignment.
void operator delete(void* Memory) noexcept {
  std::free(Memory);
}
void operator delete[](void* Memory) noexcept {
  std::free(Memory);
}
void operator delete(void* Memory, std::size_t) noexcept {
  std::free(Memory);
}
void operator delete[](void* Memory, std::size_t) noexcept {
  std::free(Memory);
}
void operator delete(void* Memory, std::align_val_t) noexcept {
  std::free(Memory);
}
void operator delete[](void* Memory, std::align_val_t) noexcept {
  std::free(Memory);
}
void operator delete(void* Memory, std::size_t, std::align_val_t) noexcept {
  std::free(Memory);
}
void operator delete[](void* Memory, std::size_t, std::align_val_t) noexcept {
  std::free(Memory);
}
void operator delete(void* Memory, const std::nothrow_t&) noexcept {
  std::free(Memory);
}
void operator delete[](void* Memory, const std::nothrow_t&) noexcept {
  std::free(Memory);
}
