#include "zarnel/platform/Folders.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

namespace Platform {

namespace {

std::string AbsoluteVariable(const char* Name) {
  const char* value = std::getenv(Name);
  if (value == nullptr || value[0] != '/') return {};
  return value;
}

std::string HomeFolder() {
  std::string home = AbsoluteVariable("HOME");
  if (!home.empty()) return home;
  const passwd* account = getpwuid(geteuid());
  if (account != nullptr && account->pw_dir != nullptr && account->pw_dir[0] == '/')
    return account->pw_dir;
  return {};
}

std::string WithSeparator(std::string Folder) {
  if (!Folder.empty() && !Folder.ends_with('/')) Folder += '/';
  return Folder;
}

}  // namespace

std::string UserConfigFolder() {
  if (std::string config = AbsoluteVariable("XDG_CONFIG_HOME"); !config.empty())
    return WithSeparator(std::move(config));
  const std::string home = HomeFolder();
  return home.empty() ? std::string() : WithSeparator(home) + ".config/";
}

int FolderWriteError(const std::string& Folder) {
#ifdef __EMSCRIPTEN__
  // A page's file system is its own, with no users to keep out; and the web edition's C library
  // fails inside its faccessat before it answers.
  static_cast<void>(Folder);
  return 0;
#else
  // The effective user and capabilities decide, as they do for the write itself; plain access()
  // would answer for the real user.
  return faccessat(AT_FDCWD, Folder.empty() ? "." : Folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0
             ? 0
             : errno;
#endif
}

int MakeFolders(const std::string& Folder) {
  std::string path;
  std::size_t start = 0;
  while (start < Folder.size()) {
    const auto slash = Folder.find('/', start);
    const auto end = slash == std::string::npos ? Folder.size() : slash;
    path = Folder.substr(0, end);
    start = end + 1;
    if (path.empty()) continue;  // the root
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return errno;
  }
  struct stat info {};
  if (stat(Folder.c_str(), &info) != 0) return errno;
  return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

}  // namespace Platform
