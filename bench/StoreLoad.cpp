// Loads a word list into a TWordStore and prints how many words it holds: the store's load as a
// whole process, for bench/compare.sh to time against wc -l.
#include <iostream>

#include "zarnel/WordStore.h"

int main(int argc, char** argv) try {
  if (argc != 2) {
    std::cerr << "usage: store-load LIST\n";
    return 2;
  }
  std::cout << Zarnel::TWordStore::Load(argv[1]).Size() << '\n';
  return 0;
} catch (const Zarnel::EWordStoreError& Error) {
  std::cerr << Error.what() << '\n';
  return 1;
}
