#include "platform/FileError.h"

#include <cstring>

namespace Platform {

void ThrowWriteError(const std::string& fileName) {
  throw EFileError("Unable to write to " + fileName);
}

void ThrowOpenError(const std::string& fileName, int errorNumber) {
  throw EFileError("Cannot open file " + fileName + ": " + std::strerror(errorNumber));
}

void ThrowReadError(const std::string& fileName, int errorNumber) {
  throw EFileError("Cannot read file " + fileName + ": " + std::strerror(errorNumber));
}

}  // namespace Platform
