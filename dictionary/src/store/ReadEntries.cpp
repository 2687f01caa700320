/*
 * Plain text is cut into words, sorted and encoded; text already in the encoded form is only
 * indexed, with its entries checked on request.
 */
#include "ReadEntries.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "WordEntries.h"
#include "zarnel/dictionary/FileForm.h"
#include "zarnel/dictionary/PlainTextWords.h"
#include "zarnel/dictionary/WordSort.h"

namespace UDict {

TReadList ReadEntries(Platform::TByteBuffer Bytes, TEntryCheck Check) {
  if (!IsEncodedDicText(Bytes.View())) {
    // Entries made from words keep the rules by how they are made.
    std::vector<std::uint32_t> starts = CutPlainTextWords(Bytes);
    // Encoding drops a repeat only when it directly follows its equal, so the starts must be
    // sorted first.
    SortWordStarts(starts, Bytes.View());
    return {EncodeSortedWords(std::move(Bytes), starts), false, std::nullopt};
  }
  if (Check == TEntryCheck::AsTheyStand) return {IndexLines(std::move(Bytes)), true, std::nullopt};
  std::optional<TBrokenRule> broken;
  TIndexedList read = IndexCheckedLines(std::move(Bytes), broken);
  return {std::move(read), true, broken};
}

}  // namespace UDict
