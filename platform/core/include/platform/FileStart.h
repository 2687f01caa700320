// The first bytes of a file, for a test of its form that must not read a whole long first line.
#pragma once

#include <cstddef>
#include <string>

namespace Platform {

// Up to maxBytes bytes from the start of the file, fewer only when the file is shorter. Throws
// EFileError naming the file when it cannot be opened or read.
std::string ReadFileStart(const std::string& fileName, std::size_t maxBytes);

}  // namespace Platform
