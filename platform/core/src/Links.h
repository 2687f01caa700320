// One step along a chain of symbolic links, for the routines that follow a file name to the file
// it ends in.
#pragma once

#include <optional>
#include <string>

namespace Platform::Detail {

// As many links as the system itself follows in one path.
inline constexpr int MaxLinks = 40;

// Where the symbolic link Path points, a relative target taken from Path's folder; nullopt when
// Path is no symbolic link (or does not exist), "" when the link cannot be read.
std::optional<std::string> LinkTarget(const std::string& Path);

}  // namespace Platform::Detail
