#include "zarnel/dictionary/FileForm.h"

#include "zarnel/dictionary/Entry.h"
#include "zarnel/platform/TextFile.h"

namespace UDict {

bool IsEncodedDicText(std::string_view Bytes) {
  // Every CR of a plain-text line is dropped, so the line's first byte is the first one that is
  // not a CR; an LF or a 0x1A there, or the end, leaves the line empty.
  const std::size_t First = Bytes.find_first_not_of('\r');
  if (First == std::string_view::npos) return false;
  const char Byte = Bytes[First];
  return Byte != '\n' && Byte != Platform::EndOfTextByte &&
         (static_cast<unsigned char>(Byte) & EntryMarkBit) != 0;
}

}  // namespace UDict
