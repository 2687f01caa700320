// Which form a dictionary file is in, told by the first byte of its first line.
#pragma once

#include <string>

namespace UDict {

// Whether the file is in the encoded form: the first byte of its first plain-text line (CRs
// dropped, a 0x1A ending the line) has the top bit set. A file whose first line is empty counts
// as plain text. Reads the file only as far as that byte, however long the line.
bool IsEncodedDicFile(const std::string& FileName);

}  // namespace UDict
