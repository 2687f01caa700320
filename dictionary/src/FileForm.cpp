#include "dictionary/FileForm.h"

#include "dictionary/Entry.h"
#include "platform/FileStart.h"
#include "platform/TextFile.h"

namespace UDict {

bool IsEncodedDicFile(const std::string& FileName) {
  // Every CR of a plain-text line is dropped, so the line's first byte is the first one that is
  // not a CR; an LF or a 0x1A there, or the end, leaves the line empty. Only a file that begins
  // with many CRs needs more than the first read.
  for (std::size_t size = 4096;; size *= 2) {
    const std::string start = Platform::ReadFileStart(FileName, size);
    const std::size_t first = start.find_first_not_of('\r');
    if (first == std::string::npos && start.size() == size) continue;
    if (first == std::string::npos) return false;
    const char byte = start[first];
    return byte != '\n' && byte != Platform::kEndOfTextByte &&
           (static_cast<unsigned char>(byte) & EntryMarkBit) != 0;
  }
}

}  // namespace UDict
