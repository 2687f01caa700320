// Names that stand for one of the process's own open descriptors: /dev/stdout, /dev/fd/N,
// /proc/self/fd/N and links to them. Opening such a name opens the file anew, at its start and
// without the descriptor's append mode, and for a deleted file it is a link to "NAME (deleted)";
// so a save writes into the descriptor itself, as the shell's redirection that made it would.
#pragma once

#include <string>

namespace Platform::Detail {

// The descriptor that FileName, or a link on its way, names; -1 when it names none.
int OwnDescriptorNamedBy(const std::string& FileName);

}  // namespace Platform::Detail
