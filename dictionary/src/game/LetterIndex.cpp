/*
 * Rebuilds the dictionary's indexes in one in-order pass over the word list.
 */
#include "IndexBuilder.h"
#include "zarnel/dictionary/UDict.h"

namespace UDict {

void TDic::BuildIndex() {
  TIndexBuilder index;
  for (TEntryReader reader(WordList, 0); reader.Position() < WordList.Count();) {
    // Read first, since Next moves past the entry.
    const std::size_t offset = reader.ByteOffset();
    index.Add(reader.Next(), offset);
  }
  index.Finish(WordList, *this);
}

}  // namespace UDict
