// The one exception type of every file routine: a file that cannot be opened, read or written.
// Its text names the file, ready for the application's error box or the tool's error line.
#pragma once

#include <stdexcept>
#include <string>

namespace Platform {

class EFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "Unable to write to " + fileName, the text of every failed write, create or replace.
[[noreturn]] void ThrowWriteError(const std::string& FileName);
// The same, where the reason is known: "Unable to write to " + fileName + ": " + the reason.
[[noreturn]] void ThrowWriteError(const std::string& FileName, int ErrorNumber);
// "Cannot open file " + fileName + ": " + the system's reason for errorNumber.
[[noreturn]] void ThrowOpenError(const std::string& FileName, int ErrorNumber);
// "Cannot read file " + fileName + ": " + the system's reason for errorNumber.
[[noreturn]] void ThrowReadError(const std::string& FileName, int ErrorNumber);

}  // namespace Platform
