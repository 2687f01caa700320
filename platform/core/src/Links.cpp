#include "Links.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "zarnel/platform/FileNames.h"

namespace Platform::Detail {

std::optional<std::string> LinkTarget(const std::string& Path) {
  struct stat info {};
  if (lstat(Path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return std::nullopt;
  char target[PATH_MAX];
  const auto length = readlink(Path.c_str(), target, sizeof target);
  if (length <= 0 || static_cast<std::size_t>(length) == sizeof target) return std::string();
  std::string next(target, static_cast<std::size_t>(length));
  return next.starts_with('/') ? next : ExtractFilePath(Path) + next;
}

}  // namespace Platform::Detail
