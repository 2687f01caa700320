#include "Temporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <string_view>

#include "zarnel/platform/FileNames.h"

namespace Platform::Detail {

namespace {

constexpr std::string_view Marker = ".tmp-";

// Digits only, and at least one.
bool AllDigits(std::string_view Text) {
  return !Text.empty() && Text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The process that made a temporary of that name, or 0 when the name is not one.
pid_t TemporaryOwner(std::string_view Name) {
  const auto marker = Name.rfind(Marker);
  if (!Name.starts_with('.') || marker == std::string_view::npos || marker < 2) return 0;
  const auto numbers = Name.substr(marker + Marker.size());
  const auto dash = numbers.find('-');
  if (dash == std::string_view::npos || !AllDigits(numbers.substr(0, dash)) ||
      !AllDigits(numbers.substr(dash + 1)))
    return 0;
  pid_t owner = 0;
  const auto [end, error] = std::from_chars(numbers.data(), numbers.data() + dash, owner);
  return error == std::errc() ? owner : 0;
}

bool Running(pid_t Process) {
  return kill(Process, 0) == 0 || errno != ESRCH;
}

}  // namespace

std::string TemporaryName(const std::string& TargetPath) {
  static std::atomic<unsigned> counter{0};
  const auto folder = ExtractFilePath(TargetPath);
  const auto base = std::string_view(TargetPath).substr(folder.size());
  return folder + "." + std::string(base) + std::string(Marker) + std::to_string(getpid()) + "-" +
         std::to_string(counter++);
}

void RemoveStaleTemporaries(const std::string& Folder) {
  DIR* entries = opendir(Folder.empty() ? "." : Folder.c_str());
  if (entries == nullptr) return;  // the save itself will say what is wrong with the folder
  while (const dirent* entry = readdir(entries)) {
    const pid_t owner = TemporaryOwner(entry->d_name);
    if (owner > 0 && owner != getpid() && !Running(owner))
      unlinkat(dirfd(entries), entry->d_name, 0);
  }
  closedir(entries);
}

}  // namespace Platform::Detail
