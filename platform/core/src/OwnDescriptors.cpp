/*
 * Finds out whether a file name leads to one of the process's own descriptors by following its
 * symbolic links one at a time. At each step the folder is made canonical and compared with the
 * process's descriptor tables, and the last part of the name is read as the number.
 */
#include "OwnDescriptors.h"

#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>

#include "Links.h"
#include "zarnel/platform/FileNames.h"

namespace Platform::Detail {

namespace {

std::string CanonicalFolder(const std::string& Path) {
  const auto folder = ExtractFilePath(Path);
  const std::unique_ptr<char, decltype(&std::free)> real(
      realpath(folder.empty() ? "." : folder.c_str(), nullptr), &std::free);
  return real ? std::string(real.get()) : std::string();
}

// Whether Folder, made canonical, is this process's or one of its threads' table of descriptors:
// /proc/self/fd is /proc/PID/fd, /proc/thread-self/fd is /proc/PID/task/TID/fd.
bool OwnDescriptorFolder(std::string_view Folder) {
  const std::string process = "/proc/" + std::to_string(getpid());
  if (!Folder.starts_with(process) || !Folder.ends_with("/fd")) return false;
  Folder.remove_prefix(process.size());
  // What is left tells the forms apart: for process 42, /proc/42/fd leaves nothing and
  // /proc/42/task/43/fd leaves "/task/43", while /proc/421/fd leaves "1" and is turned down.
  Folder.remove_suffix(3);
  if (Folder.empty()) return true;
  return Folder.starts_with("/task/") &&
         Folder.substr(6).find_first_not_of("0123456789") == std::string_view::npos;
}

int DescriptorNumber(std::string_view Name) {
  int number = -1;
  const auto [end, error] = std::from_chars(Name.data(), Name.data() + Name.size(), number);
  // The whole name must be a number that fits an int: "1" gives 1, "1a" gives -1.
  return error == std::errc() && end == Name.data() + Name.size() ? number : -1;
}

}  // namespace

int OwnDescriptorNamedBy(const std::string& FileName) {
  std::string path = FileName;
  for (int links = 0; links <= MaxLinks; ++links) {
    // Only the folder is resolved, as resolving the full path would go through the descriptor's
    // own link and lose its number.
    if (OwnDescriptorFolder(CanonicalFolder(path))) {
      const int number =
          DescriptorNumber(std::string_view(path).substr(ExtractFilePath(path).size()));
      if (number >= 0) return number;
    }
    auto next = LinkTarget(path);
    if (!next || next->empty()) return -1;
    path = std::move(*next);
  }
  return -1;
}

}  // namespace Platform::Detail
