// File-name routines on full path names, with '/' as the path separator.
#pragma once

#include <string>
#include <string_view>

namespace Platform {

// True when a file of that name exists; a folder does not count.
bool FileExists(const std::string& FileName);

// The folder part of a file name, up to and including its last path separator; empty if it has
// none.
std::string ExtractFilePath(std::string_view FileName);

// The extension, from the last dot of the name's last part on, dot included; empty without a dot.
std::string ExtractFileExt(std::string_view FileName);

// The full name of the running executable, symlinks resolved. Throws std::runtime_error if the
// system cannot tell it.
std::string ProgramFileName();

}  // namespace Platform
