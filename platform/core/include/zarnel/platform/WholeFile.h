// A file read whole, at one opening, into one buffer: the way every reader here takes in a file,
// so that a pipe is read once and a file's form is judged from the bytes read.
//
// A regular file is read in full, as far as memory allows; its size is known beforehand. Anything
// else (a FIFO, a device, a socket) has no size to check: it is either refused at once, before it
// is opened, so that a caller that must never block never waits for a FIFO's writer, or read as a
// stream, waiting for its writer as `cat` would, up to StreamByteLimit bytes.
#pragma once

#include <cstddef>
#include <limits>
#include <string>

#include "zarnel/platform/ByteBuffer.h"

namespace Platform {

// 512 MiB, ten times the largest word lists in use: the most read from a file that is not
// regular, such as /dev/zero, which never ends.
inline constexpr std::size_t StreamByteLimit = std::size_t{512} << 20;

enum class TSpecialFiles {
  Refuse,        // EFileError "Cannot read file NAME: it is a FIFO, not a regular file"
  ReadAsStream,  // read to its end, at most StreamByteLimit bytes
};

struct TReadRules {
  TSpecialFiles SpecialFiles = TSpecialFiles::Refuse;
  // The most bytes taken from any file, regular or not.
  std::size_t MaxBytes = std::numeric_limits<std::size_t>::max();
};

// The file's bytes. Every failure throws EFileError naming the file: "Cannot open file NAME: ..."
// (a missing file included), "Cannot read file NAME: ..." for a refused kind of file, a read error
// or a file over a limit, and "Not enough memory to read file NAME".
std::string ReadWholeFile(const std::string& FileName, const TReadRules& Rules);
// As ReadWholeFile, into a buffer that can later shrink in place.
TByteBuffer ReadWholeFileBuffer(const std::string& FileName, const TReadRules& Rules);
// As ReadWholeFile, but false, with bytes untouched, when no file of that name exists.
bool ReadWholeFileIfExists(const std::string& FileName, const TReadRules& Rules,
                           std::string& Bytes);

}  // namespace Platform
