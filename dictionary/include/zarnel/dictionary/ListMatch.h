// The words of a pattern in an encoded word list's bytes where they lie, read in one pass: no
// store is made and no word kept but those that match.
//
// The answer is the one TWordStore::Match gives on the list loaded by the rules
// (zarnel/dictionary/Entry.h): each entry is held to them as it is read. Where one breaks them,
// or where the bytes are no encoded list, there is no answer and the caller loads the list
// instead, which tells what is wrong.
//
// An entry that keeps no letters decodes without the word before: the list is cut into parts
// there, which may be read at once on threads, and only the order across each cut is left to
// check when they are joined.
#pragma once

#include "zarnel/Export.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zarnel::Detail {
class TPattern;
}  // namespace Zarnel::Detail

namespace UDict {

class ZARNEL_API TListMatch {
 public:
  // The search of the encoded list Text (which must outlive it) for Pattern, as TWordStore::Match
  // reads it, in at most MaxParts parts (at least one). Throws Zarnel::EPatternError for a bad
  // pattern, before Text is read.
  TListMatch(std::string_view Text, std::string_view Pattern, std::size_t MaxParts);
  ~TListMatch();
  TListMatch(const TListMatch&) = delete;
  TListMatch& operator=(const TListMatch&) = delete;

  // 0 where Text is no encoded list, or one larger than a store holds.
  std::size_t Parts() const { return Cuts.size(); }
  // Reads part Part; parts may be read at once, each by one thread. Memory running out leaves
  // no answer, for the load to tell.
  void Read(std::size_t Part) noexcept;
  // Reads every part, on the threads a load works on.
  void ReadAll();
  // Once every part is read: the words that match, in list order, each followed by LF; none
  // where an entry breaks a rule.
  std::optional<std::string> Found() &&;

 private:
  struct TPart {
    std::size_t Begin = 0;
    std::size_t End = 0;
    std::string_view First;  // the word of its first entry, which keeps nothing
    std::string Found;
    std::string Last;  // the word of its last entry
    bool Sound = false;
  };

  std::string_view Text;
  std::unique_ptr<const Zarnel::Detail::TPattern> Pattern;
  std::vector<TPart> Cuts;
  // The lines that end too near the text's end for the rules to read past them, with room after,
  // read with the last part.
  std::string Rest;
};

}  // namespace UDict
