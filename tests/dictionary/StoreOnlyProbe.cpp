// A program that links the word store alone. Without arguments it only encodes an entry and makes
// no TDic; with a word list and a word it makes one, loads the list and looks the word up.
#include <iostream>

#include "zarnel/dictionary/Entry.h"
#include "zarnel/dictionary/UDict.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cout << UDict::EncodeEntry("", "word", false, false, false).size() << '\n';
    return 0;
  }
  UDict::TDic Dic(false);
  Dic.LoadDic(argv[1]);
  std::cout << (Dic.IsValidWord(argv[2]) ? "found" : "missing") << '\n';
  return Dic.Loaded ? 0 : 1;
}
