#include "Links.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "zarnel/platform/FileNames.h"

namespace Platform::Detail {

namespace {

std::string UserName(uid_t User) {
  const passwd* account = getpwuid(User);
  if (account != nullptr && account->pw_name != nullptr && account->pw_name[0] != '\0')
    return account->pw_name;
  return "user " + std::to_string(User);
}

// A folder anyone may add to, where only owners may remove or rename: /tmp and the like.
bool SharedFolder(const struct stat& Folder) {
  return (Folder.st_mode & S_ISVTX) != 0 && (Folder.st_mode & S_IWOTH) != 0;
}

}  // namespace

std::optional<std::string> LinkTarget(const std::string& Path) {
  struct stat info {};
  if (lstat(Path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return std::nullopt;
  char target[PATH_MAX];
  const auto length = readlink(Path.c_str(), target, sizeof target);
  if (length <= 0 || static_cast<std::size_t>(length) == sizeof target) {
    if (length > 0) errno = ENAMETOOLONG;
    return std::string();
  }
  std::string next(target, static_cast<std::size_t>(length));
  return next.starts_with('/') ? next : ExtractFilePath(Path) + next;
}

std::string RefusedLinkReason(const std::string& Link, const struct stat& LinkInfo,
                              TLinkRule Rule) {
  const uid_t writer = geteuid();
  if (LinkInfo.st_uid == writer) return {};
  const std::string owners = "the symbolic link " + Link + " is owned by " +
                             UserName(LinkInfo.st_uid) + ", not by " + UserName(writer);
  if (Rule == TLinkRule::OwnOnly) return owners + ", and is not followed";
  // The system's own rule for links in shared folders, kept here because the chain is followed
  // by hand, where the system's check does not apply.
  const std::string folderName = ExtractFilePath(Link);
  struct stat folder {};
  if (stat(folderName.empty() ? "." : folderName.c_str(), &folder) != 0) return {};
  if (!SharedFolder(folder) || folder.st_uid == LinkInfo.st_uid) return {};
  return owners + " nor by the owner of its folder, which anyone may write, and is not followed";
}

}  // namespace Platform::Detail
