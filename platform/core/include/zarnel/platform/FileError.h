// The one exception type of every file routine: a file that cannot be opened, read or written.
// Its text names the file, ready for the application's error box or the tool's error line.
#pragma once

#include <stdexcept>
#include <string>

namespace Platform {

// What went wrong, for a caller that reacts to it rather than only showing the text.
enum class TFileFault {
  Other,
  Missing,      // no such file, or a folder on the way is none
  Unreadable,   // cannot be opened or read: permissions, a folder, a read error
  TooLarge,     // over the limit of what is read
  OutOfMemory,  // no memory for its bytes
  Unwritable,   // cannot be written, created or replaced
};

class EFileError : public std::runtime_error {
 public:
  explicit EFileError(const std::string& Message, TFileFault Fault = TFileFault::Other,
                      int ErrorNumber = 0)
      : std::runtime_error(Message), FaultKind(Fault), SystemErrorNumber(ErrorNumber) {}

  TFileFault Fault() const noexcept { return FaultKind; }
  // The system's errno behind the failure, or 0 where none was.
  int ErrorNumber() const noexcept { return SystemErrorNumber; }

 private:
  TFileFault FaultKind;
  int SystemErrorNumber;
};

// "Unable to write to " + fileName + ": " + the system's reason for errno, the text of every failed
// write, create or replace, right after the call that failed; the errno is kept.
[[noreturn]] void ThrowWriteError(const std::string& FileName);
// The same for errorNumber; without ": " and a reason when it is 0.
[[noreturn]] void ThrowWriteError(const std::string& FileName, int ErrorNumber);
// "Unable to write to " + fileName + ": " + reason, where the reason is the program's own words.
[[noreturn]] void ThrowWriteError(const std::string& FileName, const std::string& Reason,
                                  int ErrorNumber);
// "Cannot open file " + fileName + ": " + the system's reason for errorNumber.
[[noreturn]] void ThrowOpenError(const std::string& FileName, int ErrorNumber);
// "Cannot read file " + fileName + ": " + the system's reason for errorNumber.
[[noreturn]] void ThrowReadError(const std::string& FileName, int ErrorNumber);

}  // namespace Platform
