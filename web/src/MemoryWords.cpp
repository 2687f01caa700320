#include "zarnel/web/MemoryWords.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "zarnel/WordStore.h"
#include "zarnel/dictionary/FileForm.h"
#include "zarnel/dictionary/UDict.h"
#include "zarnel/platform/ByteBuffer.h"
#include "zarnel/puzzle/DicPuzzles.h"

namespace ZarnelWeb {

namespace {

// Far more than any word list, and within the store's 32-bit offsets and positions.
constexpr std::size_t MaxBytes = std::size_t{1} << 31;

// The entries as the store keeps them, in one pass: every line ended by one LF (a CR LF or a lone
// CR made one), and the offset of every SampleInterval-th line. Adding line by line costs a page's
// start twice as much.
UDict::TWordList EntriesOf(std::string_view Bytes) {
  Platform::TByteBuffer Text;
  Text.Resize(Bytes.size() + 1);
  char* const Out = Text.Data();
  std::vector<std::uint32_t> Samples;
  std::size_t Used = 0;
  std::size_t Count = 0;
  bool InLine = false;
  for (std::size_t At = 0; At < Bytes.size(); ++At) {
    if (!InLine && Count % UDict::TWordList::SampleInterval == 0) {
      Samples.push_back(static_cast<std::uint32_t>(Used));
    }
    const char Byte = Bytes[At];
    InLine = Byte != '\r' && Byte != '\n';
    if (InLine) {
      Out[Used++] = Byte;
      continue;
    }
    Out[Used++] = '\n';
    ++Count;
    if (Byte == '\r' && At + 1 < Bytes.size() && Bytes[At + 1] == '\n') ++At;
  }
  if (InLine) {
    Out[Used++] = '\n';
    ++Count;
  }
  Text.Resize(Used);
  Text.ShrinkToFit();
  return UDict::TWordList(std::move(Text), std::move(Samples), Count);
}

// The game's own store of the entries, for a list that a word store refuses though the game
// reads it (empty lines, which the game takes for empty words, or entries out of order).
U_Zarnel::TWordCheck GameStoreOf(std::string_view Bytes) {
  if (Bytes.size() >= MaxBytes) {
    throw EWordListBytesError("The word list received is too large (" +
                              std::to_string(Bytes.size()) + " bytes)");
  }
  auto Dic = std::make_shared<UDict::TDic>(false);
  Dic->WordList = EntriesOf(Bytes);
  Dic->BuildIndex();
  Dic->Loaded = true;
  return U_Zarnel::WordCheckOf(std::move(Dic));
}

// A word store of the bytes, or the game's store where a word store
// refuses the entries.
U_Zarnel::TWordCheck StoreOf(std::string_view Bytes) {
  try {
    return U_Zarnel::WordCheckOf(
        Zarnel::TWordStore::FromBytes(std::as_bytes(std::span(Bytes.data(), Bytes.size()))));
  } catch (const Zarnel::EWordStoreError& Error) {
    if (Error.Kind() != Zarnel::EWordStoreError::TKind::BadEntry) throw;
    return GameStoreOf(Bytes);
  }
}

}  // namespace

U_Zarnel::TWordCheck WordCheckFromBytes(std::string_view Bytes) {
  if (!UDict::IsEncodedDicText(Bytes)) {
    throw EWordListBytesError("The word list received is not in the encoded form (" +
                              std::to_string(Bytes.size()) + " bytes)");
  }
  try {
    return StoreOf(Bytes);
  } catch (const Zarnel::EWordStoreError& Error) {
    throw EWordListBytesError(std::string("The word list received cannot be used: ") +
                              Error.what());
  }
}

}  // namespace ZarnelWeb
