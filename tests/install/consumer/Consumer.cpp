// A program of another project on the dictionary library: it loads a word list, looks words up and
// enumerates the three- and four-letter words from b to c.
#include <iostream>
#include <string>

#include "zarnel/dictionary/UDict.h"
#include "zarnel/platform/ConsoleUi.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: consumer LIST [WORD...]\n";
    return 2;
  }
  Platform::TConsoleUi Ui("consumer");
  Platform::SetUiBackend(Ui);
  UDict::TDic Dic(false);
  Dic.LoadDic(argv[1]);
  if (!Dic.Loaded) return 2;
  for (int i = 2; i < argc; ++i)
    std::cout << argv[i] << (Dic.IsValidWord(argv[i]) ? " found\n" : " missing\n");
  bool AttrA = false, AttrB = false, AttrC = false;
  std::string Word;
  Dic.SetRange('b', 3, 'c', 4);
  while (Dic.GetNextWord(Word, AttrA, AttrB, AttrC)) std::cout << Word << '\n';
  return 0;
}
