// A word list written in either form to a writer that the caller opened, such as one on standard
// output, without the questions of SaveDic.
#pragma once

#include "zarnel/Export.h"

#include "zarnel/dictionary/UDict.h"
#include "zarnel/platform/TextFile.h"

namespace UDict {

// Writes the list as SaveDic would (as plain text, one word a line, when PlainText is set;
// encoded otherwise) and closes the writer. Modified is left alone.
ZARNEL_API void WriteDicFile(TDic& Dic, Platform::TTextFileWriter& File, bool PlainText);

}  // namespace UDict
