// Lookups and enumerations on arbitrary entry lists, each step checked against the literal model:
// a crash, a read outside the store's buffers or any difference in results or state is a finding.
//
// Input: one byte of settings, the list up to the first NUL (one entry or word per '\n'-ended
// line), then operations until the end.
//   settings bits 0-1: 0 lines are raw entries; 1 lines are words, mapped to 'a'..'z', sorted and
//   encoded; 2 lines are words taken as they are, sorted and encoded; 3 as 1, then one line of raw
//   bytes put in among the entries. Bit 2: AcceptAnyWord. Bit 3: index before the first step.
//   A CR in a line or an entry is read as a VT, since no line of a file holds one.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "LiteralStoreModel.h"
#include "StoreModelState.h"
#include "zarnel/dictionary/Entry.h"
#include "zarnel/dictionary/UDict.h"

namespace {

using DictionaryTests::LiteralStoreModel;
using FuzzTargets::TFuzzInput;

// A line of a file holds no line break, and neither does an entry: such bytes of the input stand
// for another control byte.
std::string AsEntry(std::string Bytes) {
  std::replace_if(
      Bytes.begin(), Bytes.end(), [](char C) { return C == '\r' || C == '\n'; }, '\v');
  return Bytes;
}

std::vector<std::string> Lines(const std::string& Text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < Text.size()) {
    const std::size_t end = std::min(Text.find('\n', start), Text.size());
    lines.push_back(AsEntry(Text.substr(start, end - start)));
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> EncodeSorted(std::vector<std::string> Words) {
  std::sort(Words.begin(), Words.end());
  std::vector<std::string> entries;
  std::string previous;
  for (std::size_t i = 0; i < Words.size(); ++i) {
    entries.push_back(UDict::EncodeEntry(previous, Words[i], i % 2 == 1, i % 3 == 1, i % 5 == 1));
    previous = Words[i];
  }
  return entries;
}

struct TPair {
  UDict::TDic Dic;
  LiteralStoreModel Model;
  std::vector<std::string> Words;  // lookup candidates
};

void Fail(const char* Step, const std::string& Difference) {
  std::fprintf(stderr, "store and literal model differ after %s: %s\n", Step, Difference.c_str());
  std::abort();
}

void Check(const TPair& P, const char* Step, bool Same = true) {
  if (!Same) Fail(Step, "results");
  const std::string difference = DictionaryTests::StateDifference(P.Dic, P.Model);
  if (!difference.empty()) Fail(Step, difference);
}

std::string LookupCandidate(TFuzzInput& In, const TPair& P) {
  std::string word = P.Words.empty() ? std::string() : P.Words[In.Byte() % P.Words.size()];
  const std::uint8_t change = In.Byte();
  switch (change % 6) {
    case 1:
      word += static_cast<char>(In.Byte());
      break;
    case 2:
      if (!word.empty()) word.pop_back();
      break;
    case 3:
      if (!word.empty()) word[change % word.size()] = static_cast<char>(In.Byte());
      break;
    case 4:
      for (char& c : word)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      break;
    case 5:
      word += std::string(256, 'a');
      break;
    default:
      break;
  }
  return word;
}

void Lookup(TPair& P, const std::string& Word) {
  bool ours[3] = {true, false, true};
  bool theirs[3] = {true, false, true};
  const bool found = P.Dic.LookupWord(Word, ours[0], ours[1], ours[2]);
  const bool modelFound = P.Model.LookupWord(Word, theirs[0], theirs[1], theirs[2]);
  Check(P, "LookupWord", found == modelFound && std::equal(ours, ours + 3, theirs));
}

void Step(TFuzzInput& In, TPair& P) {
  switch (In.Byte() % 6) {
    case 0: {
      const char first = static_cast<char>(In.Byte()), last = static_cast<char>(In.Byte());
      const std::uint8_t minLength = In.Byte(), maxLength = In.Byte();
      P.Dic.SetRange(first, minLength, last, maxLength);
      P.Model.SetRange(first, minLength, last, maxLength);
      return Check(P, "SetRange");
    }
    case 1: {
      for (int calls = In.Byte() % 64 + 1; calls > 0; --calls) {
        std::string ours = "-", theirs = "-";
        bool a = false, b = false, c = false, ma = false, mb = false, mc = false;
        const bool more = P.Dic.GetNextWord(ours, a, b, c);
        const bool modelMore = P.Model.GetNextWord(theirs, ma, mb, mc);
        Check(P, "GetNextWord",
              more == modelMore && ours == theirs && a == ma && b == mb && c == mc);
        if (!more) break;
      }
      return;
    }
    case 2:
      return Lookup(P, LookupCandidate(In, P));
    case 3:
      return Lookup(P, In.Counted());
    case 4: {
      const std::string word = LookupCandidate(In, P);
      bool ignored[3];
      Check(
          P, "IsValidWord",
          P.Dic.IsValidWord(word) == P.Model.LookupWord(word, ignored[0], ignored[1], ignored[2]) &&
              P.Dic.IsPlausibleWord(word) == P.Model.IsPlausibleWord(word));
      return;
    }
    default: {
      // A change of the list, indexed again, left to the next SetRange, or left stale.
      const std::string entry = AsEntry(In.Counted());
      P.Dic.WordList.Add(entry);
      P.Model.Entries.push_back(entry);
      const std::uint8_t then = In.Byte() % 3;
      if (then == 0) {
        P.Dic.BuildIndex();
        P.Model.BuildIndex();
      } else if (then == 1) {
        P.Dic.IndexDirty = P.Model.IndexDirty = true;
      }
      return Check(P, "a change of the list");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  TFuzzInput in(Data, Size);
  const std::uint8_t settings = in.Byte();
  const std::vector<std::string> lines = Lines(in.Until('\0'));

  std::vector<std::string> entries = lines;
  std::vector<std::string> words = lines;
  const int form = settings & 3;
  if (form == 1 || form == 3) {
    for (std::string& word : words)
      for (char& c : word) c = static_cast<char>('a' + static_cast<unsigned char>(c) % 26);
  }
  if (form != 0) entries = EncodeSorted(words);
  if (form == 3 && !entries.empty()) {
    const std::string raw = AsEntry(in.Counted());
    entries.insert(entries.begin() + in.Byte() % (entries.size() + 1), raw);
  }
  if (form == 0) {
    for (std::string& word : words)
      if (!word.empty()) word.erase(0, 1);
  }

  const bool acceptAny = (settings & 4) != 0;
  TPair p{UDict::TDic(acceptAny), LiteralStoreModel{}, words};
  p.Model.Entries = entries;
  p.Model.AcceptAnyWord = acceptAny;
  for (const std::string& entry : entries) p.Dic.WordList.Add(entry);
  if ((settings & 8) != 0) {
    p.Dic.BuildIndex();
    p.Model.BuildIndex();
  }
  Check(p, "loading");
  while (!in.AtEnd()) Step(in, p);
  return 0;
}
