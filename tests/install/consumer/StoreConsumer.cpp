// A program of another project on the word store: it loads a word list, looks words up and lists
// the three- and four-letter words from b to c, with no user interface back end.
#include <iostream>

#include "zarnel/WordStore.h"

int main(int argc, char** argv) try {
  if (argc < 2) {
    std::cerr << "usage: store-consumer LIST [WORD...]\n";
    return 2;
  }
  const auto store = Zarnel::TWordStore::Load(argv[1]);
  for (int i = 2; i < argc; ++i)
    std::cout << argv[i] << (store.Contains(argv[i]) ? " found\n" : " missing\n");
  for (auto word : store.Words('b', 'c', 3, 4)) std::cout << word << '\n';
  return 0;
} catch (const Zarnel::EWordStoreError& Error) {
  std::cerr << Error.what() << '\n';
  return 2;
}
