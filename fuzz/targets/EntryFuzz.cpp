// Entry encoding and the words of a text line on arbitrary bytes. An entry must decode to the word
// it was made from, with its attributes; decoding any bytes must give the previous word's first
// prefix-count characters and the rest of the entry; a line's words must be its letter runs.
//
// Input: one byte of attributes, then the previous word and the word (a length byte each); the
// bytes left are both an entry to decode after the previous word and a line of text.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "ReferenceReaders.h"
#include "zarnel/dictionary/Entry.h"
#include "zarnel/dictionary/TextWords.h"

namespace {

void Expect(bool Holds, const char* What) {
  if (Holds) return;
  std::fprintf(stderr, "fails: %s\n", What);
  std::abort();
}

void CheckRoundTrip(const std::string& Previous, const std::string& Word, std::uint8_t Attributes) {
  const bool a = (Attributes & 1) != 0, b = (Attributes & 2) != 0, c = (Attributes & 4) != 0;
  const std::string entry = UDict::EncodeEntry(Previous, Word, a, b, c);
  Expect(!entry.empty() && (static_cast<unsigned char>(entry[0]) & UDict::EntryMarkBit) != 0,
         "an entry starts with a marked flag byte");
  Expect(UDict::EntryPrefixCount(entry) <= UDict::MaxPrefixCount, "the prefix count fits");
  std::string decoded;
  bool da = !a, db = !b, dc = !c;
  UDict::DecodeEntry(Previous, entry, decoded, da, db, dc);
  Expect(decoded == Word && da == a && db == b && dc == c, "an entry decodes to its word");
}

void CheckDecode(const std::string& Previous, const std::string& Entry) {
  std::string decoded = "unset";
  bool a = true, b = false, c = true;
  UDict::DecodeEntry(Previous, Entry, decoded, a, b, c);
  if (Entry.empty()) {
    Expect(decoded.empty() && a && !b && c, "an empty entry gives no word and keeps attributes");
    return;
  }
  Expect(decoded == Previous.substr(0, UDict::EntryPrefixCount(Entry)) + Entry.substr(1),
         "any entry decodes to the kept prefix and its rest");
}

// The letter runs of a line, lower-cased: the rule stated plainly.
std::vector<std::string> LetterRuns(const std::string& Line) {
  std::vector<std::string> runs;
  std::string run;
  for (const char ch : Line + ' ') {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x80 && std::isalpha(byte)) {
      run += static_cast<char>(std::tolower(byte));
    } else if (!run.empty()) {
      runs.push_back(run);
      run.clear();
    }
  }
  return runs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  FuzzTargets::TFuzzInput in(Data, Size);
  const std::uint8_t attributes = in.Byte();
  const std::string previous = in.Counted();
  const std::string word = in.Counted();
  const std::string rest = in.Until('\0');

  CheckRoundTrip(previous, word, attributes);
  CheckRoundTrip(word, previous, attributes >> 3);
  CheckDecode(previous, rest);
  Expect(TestSupport::TextLineWords(rest) == LetterRuns(rest),
         "a line's words are its letter runs");
  return 0;
}
