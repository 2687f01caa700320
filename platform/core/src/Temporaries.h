// The names that saves give their new files while they are written, the removal of such a file
// when a signal ends the save, and the cleaning up after saves that were killed outright.
#pragma once

#include <signal.h>

#include <string>

namespace Platform::Detail {

// ".NAME.zarnel-tmp-PID-N" in the folder of TargetPath, NAME being its last part and N counting
// the temporaries of this process. The program's name in it is the mark that only these saves
// make: a user's ".thesis.tmp-2024-05" is never taken for one.
std::string TemporaryName(const std::string& TargetPath);

// Removes the temporaries of exactly that form in Folder ("" for the current one) whose process
// no longer runs. Those of running processes, and every other file, stay.
void RemoveStaleTemporaries(const std::string& Folder);

// While it lives, SIGTERM, SIGINT and SIGHUP wait: a temporary is made and recorded, or renamed
// and forgotten, as one step that such a signal cannot split.
class TEndingSignalsHeld {
 public:
  TEndingSignalsHeld();
  ~TEndingSignalsHeld();
  TEndingSignalsHeld(const TEndingSignalsHeld&) = delete;
  TEndingSignalsHeld& operator=(const TEndingSignalsHeld&) = delete;

 private:
  sigset_t Before;
};

// Path is removed should SIGTERM, SIGINT or SIGHUP end the process, which then ends as that
// signal would have ended it. Path's text must stay as it is until ForgetTemporary. A signal that
// the program handles or ignores itself is left to the program.
void RecordTemporary(const std::string& Path);
void ForgetTemporary(const std::string& Path);

}  // namespace Platform::Detail
