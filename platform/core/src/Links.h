// One step along a chain of symbolic links, for the routines that follow a file name to the file
// it ends in, and whether a writer may take that step.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

#include "zarnel/platform/ReplacingFile.h"

namespace Platform::Detail {

// As many links as the system itself follows in one path.
inline constexpr int MaxLinks = 40;

// Where the symbolic link Path points, a relative target taken from Path's folder; nullopt when
// Path is no symbolic link (or does not exist), "" when the link cannot be read, errno telling why.
std::optional<std::string> LinkTarget(const std::string& Path);

// Why a write must not follow the symbolic link Link (whose lstat is LinkInfo) under Rule, as the
// end of "Unable to write to FILE: "; empty when it may.
std::string RefusedLinkReason(const std::string& Link, const struct stat& LinkInfo, TLinkRule Rule);

}  // namespace Platform::Detail
