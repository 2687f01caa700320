/*
 * Turns a failed file operation into an EFileError whose text names the file and whose fault and
 * error number let a caller tell the cases apart.
 */
#include "zarnel/platform/FileError.h"

#include <cerrno>
#include <cstring>

namespace Platform {

void ThrowWriteError(const std::string& FileName) {
  // Takes errno as it stands, so nothing that may change it can come between the failed call and
  // this one.
  ThrowWriteError(FileName, errno);
}

void ThrowWriteError(const std::string& FileName, int ErrorNumber) {
  std::string text = "Unable to write to " + FileName;
  if (ErrorNumber != 0) text += std::string(": ") + std::strerror(ErrorNumber);
  throw EFileError(text, TFileFault::Unwritable, ErrorNumber);
}

void ThrowWriteError(const std::string& FileName, const std::string& Reason, int ErrorNumber) {
  throw EFileError("Unable to write to " + FileName + ": " + Reason, TFileFault::Unwritable,
                   ErrorNumber);
}

void ThrowOpenError(const std::string& FileName, int ErrorNumber) {
  // ENOTDIR counts as missing too: in "a.txt/b", where a.txt is a plain file, no b can exist.
  const bool missing = ErrorNumber == ENOENT || ErrorNumber == ENOTDIR;
  throw EFileError("Cannot open file " + FileName + ": " + std::strerror(ErrorNumber),
                   missing ? TFileFault::Missing : TFileFault::Unreadable, ErrorNumber);
}

void ThrowReadError(const std::string& FileName, int ErrorNumber) {
  throw EFileError("Cannot read file " + FileName + ": " + std::strerror(ErrorNumber),
                   TFileFault::Unreadable, ErrorNumber);
}

}  // namespace Platform
