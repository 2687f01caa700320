#include "zarnel/platform/FileError.h"

#include <cerrno>
#include <cstring>

namespace Platform {

void ThrowWriteError(const std::string& FileName) {
  throw EFileError("Unable to write to " + FileName, TFileFault::Unwritable, errno);
}

void ThrowWriteError(const std::string& FileName, int ErrorNumber) {
  throw EFileError("Unable to write to " + FileName + ": " + std::strerror(ErrorNumber));
}

void ThrowOpenError(const std::string& FileName, int ErrorNumber) {
  const bool missing = ErrorNumber == ENOENT || ErrorNumber == ENOTDIR;
  throw EFileError("Cannot open file " + FileName + ": " + std::strerror(ErrorNumber),
                   missing ? TFileFault::Missing : TFileFault::Unreadable, ErrorNumber);
}

void ThrowReadError(const std::string& FileName, int ErrorNumber) {
  throw EFileError("Cannot read file " + FileName + ": " + std::strerror(ErrorNumber),
                   TFileFault::Unreadable, ErrorNumber);
}

}  // namespace Platform
