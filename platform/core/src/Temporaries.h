// The names that saves give their new files while they are written, and the cleaning up after
// saves that were killed before they could remove theirs.
#pragma once

#include <string>

namespace Platform::Detail {

// ".NAME.tmp-PID-N" in the folder of targetPath, NAME being its last part and N counting the
// temporaries of this process.
std::string TemporaryName(const std::string& TargetPath);

// Removes the temporaries of that form in folder ("" for the current one) whose process no
// longer runs. Those of running processes, and every other file, stay.
void RemoveStaleTemporaries(const std::string& Folder);

}  // namespace Platform::Detail
