// A word list's file as LoadDic reads it: opened once and read whole into one buffer, from which
// its form is told and its entries are made.
#pragma once

#include "zarnel/Export.h"

#include <string>

#include "zarnel/platform/WholeFile.h"

namespace UDict {

// Whether a word list that is no regular file (a FIFO, a device, a pipe named as /dev/stdin) is
// read as a stream, as the command-line tool reads it, or refused at once, as in the game, whose
// window must never wait for a FIFO's writer. Refused unless changed; chosen once at start-up.
ZARNEL_API void SetWordListSpecialFiles(Platform::TSpecialFiles SpecialFiles);

// The file's bytes, read by those rules: a stream at most Platform::StreamByteLimit bytes, a
// regular file whole. Throws Platform::EFileError naming the file.
ZARNEL_API Platform::TByteBuffer ReadWordListFile(const std::string& FileName);

}  // namespace UDict
