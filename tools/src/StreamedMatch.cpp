#include "StreamedMatch.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <stdexcept>
#include <thread>

#include "LoadedDic.h"
#include "MappedFile.h"
#include "StandardInput.h"
#include "zarnel/WordStore.h"
#include "zarnel/dictionary/ListMatch.h"

namespace ZarnelDic {

namespace {

// A thread pays for itself on about this much of a list; past a few, the cuts between letters,
// not the threads, bound how evenly the list is shared.
constexpr std::size_t BytesPerThread = std::size_t{256} << 10;
constexpr std::size_t MostThreads = 8;

std::size_t PartsFor(std::size_t Bytes) {
  return std::clamp<std::size_t>(
      std::min<std::size_t>(std::thread::hardware_concurrency(), 1 + Bytes / BytesPerThread), 1,
      MostThreads);
}

}  // namespace

std::optional<std::string> StreamedMatch(const std::string& List, const std::string& Pattern) {
  if (List == StandardStream) return std::nullopt;
  try {
    const TMappedFile file(InputFileName(List));
    UDict::TListMatch match(file.Bytes(), Pattern, PartsFor(file.Bytes().size()));
    match.ReadAll();
    return std::move(match).Found();
  } catch (const Zarnel::EPatternError&) {
    return std::nullopt;  // refused after the list is read, as by the whole load
  } catch (const std::runtime_error&) {
    return std::nullopt;  // a closed standard input
  } catch (const std::bad_alloc&) {
    return std::nullopt;  // the load says that memory ran out
  }
}

}  // namespace ZarnelDic
