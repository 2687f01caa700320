#include "zarnel/platform/FileError.h"

#include <cstring>

namespace Platform {

void ThrowWriteError(const std::string& FileName) {
  throw EFileError("Unable to write to " + FileName);
}

void ThrowWriteError(const std::string& FileName, int ErrorNumber) {
  throw EFileError("Unable to write to " + FileName + ": " + std::strerror(ErrorNumber));
}

void ThrowOpenError(const std::string& FileName, int ErrorNumber) {
  throw EFileError("Cannot open file " + FileName + ": " + std::strerror(ErrorNumber));
}

void ThrowReadError(const std::string& FileName, int ErrorNumber) {
  throw EFileError("Cannot read file " + FileName + ": " + std::strerror(ErrorNumber));
}

}  // namespace Platform
