// The word list the dictionary benchmarks read: Debian's american-english-insane (package
// wamerican-insane), or the file that ZARNEL_BENCH_LIST names, for a table of how costs grow with
// the list.
#pragma once

#include <cstdlib>

namespace DictionaryBench {

inline const char* BenchListFile() {
  const char* named = std::getenv("ZARNEL_BENCH_LIST");
  return named != nullptr && *named != '\0' ? named : "/usr/share/dict/american-english-insane";
}

}  // namespace DictionaryBench
