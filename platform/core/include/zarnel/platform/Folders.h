// The folders that settings live in: the user's own folder for them, whether the process may write
// into a folder, and making one where it is missing.
#pragma once

#include <string>

namespace Platform {

// The user's folder for settings, with a trailing separator: $XDG_CONFIG_HOME, or else
// $HOME/.config, the account's home folder standing in for HOME when that is unset. A relative
// name in either variable counts as unset, as the desktops' rule for them says. Empty when no
// home folder is known at all.
std::string UserConfigFolder();

// 0 when the process, as the user and with the privileges it has now, may make and rename files
// in Folder; otherwise the system's error number for why not (EACCES, EROFS, ENOENT, ...).
int FolderWriteError(const std::string& Folder);

// Makes Folder and every missing folder above it, open to their owner alone (0700), as a user's
// settings folders are. 0 when Folder is a folder afterwards, otherwise the error number of the
// step that failed.
int MakeFolders(const std::string& Folder);

}  // namespace Platform
