#include "Temporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <string_view>

#include "platform/FileNames.h"

namespace Platform::Detail {

namespace {

constexpr std::string_view kMarker = ".tmp-";

// Digits only, and at least one.
bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The process that made a temporary of that name, or 0 when the name is not one.
pid_t TemporaryOwner(std::string_view name) {
  const auto marker = name.rfind(kMarker);
  if (!name.starts_with('.') || marker == std::string_view::npos || marker < 2) return 0;
  const auto numbers = name.substr(marker + kMarker.size());
  const auto dash = numbers.find('-');
  if (dash == std::string_view::npos || !AllDigits(numbers.substr(0, dash)) ||
      !AllDigits(numbers.substr(dash + 1)))
    return 0;
  pid_t owner = 0;
  const auto [end, error] = std::from_chars(numbers.data(), numbers.data() + dash, owner);
  return error == std::errc() ? owner : 0;
}

bool Running(pid_t process) {
  return kill(process, 0) == 0 || errno != ESRCH;
}

}  // namespace

std::string TemporaryName(const std::string& targetPath) {
  static std::atomic<unsigned> counter{0};
  const auto folder = ExtractFilePath(targetPath);
  const auto base = std::string_view(targetPath).substr(folder.size());
  return folder + "." + std::string(base) + std::string(kMarker) + std::to_string(getpid()) + "-" +
         std::to_string(counter++);
}

void RemoveStaleTemporaries(const std::string& folder) {
  DIR* entries = opendir(folder.empty() ? "." : folder.c_str());
  if (entries == nullptr) return;  // the save itself will say what is wrong with the folder
  while (const dirent* entry = readdir(entries)) {
    const pid_t owner = TemporaryOwner(entry->d_name);
    if (owner > 0 && owner != getpid() && !Running(owner))
      unlinkat(dirfd(entries), entry->d_name, 0);
  }
  closedir(entries);
}

}  // namespace Platform::Detail
