#include "zarnel/platform/qt/StartLimits.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <vector>

namespace Platform {

namespace {

// The limit's soft value in the unit that ulimit shows it in, or nullopt when there is none.
std::optional<std::uint64_t> SoftLimit(int Resource, std::uint64_t Unit) {
  rlimit limit{};
  if (::getrlimit(Resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
  return limit.rlim_cur / Unit;
}

// How many more descriptors can be opened, counted up to Wanted; Wanted when it cannot be told.
int FreeDescriptors(int Wanted) {
  std::vector<int> taken;
  const int first = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (first < 0) return errno == EMFILE || errno == ENFILE ? 0 : Wanted;
  taken.push_back(first);
  while (static_cast<int>(taken.size()) < Wanted) {
    const int next = ::fcntl(first, F_DUPFD_CLOEXEC, 0);
    if (next < 0) break;
    taken.push_back(next);
  }
  for (const int descriptor : taken) ::close(descriptor);
  return static_cast<int>(taken.size());
}

// The number of a "Name: N kB" line of /proc/self/status, in KiB; nullopt where there is none.
std::optional<std::uint64_t> StatusKiB(const std::string& Name) {
  std::ifstream status("/proc/self/status");
  const std::string key = Name + ":";
  for (std::string line; std::getline(status, line);) {
    if (!line.starts_with(key)) continue;
    std::istringstream value(line.substr(key.size()));
    std::uint64_t kiB = 0;
    if (value >> kiB) return kiB;
  }
  return std::nullopt;
}

std::optional<std::string> MemoryProblem(int Resource, const char* Option, const char* What,
                                         const std::string& InUse, std::uint64_t NeededKiB) {
  const std::optional<std::uint64_t> limit = SoftLimit(Resource, 1024);
  if (!limit) return std::nullopt;
  const std::optional<std::uint64_t> used = StatusKiB(InUse);
  if (!used) return std::nullopt;
  const std::uint64_t left = *limit > *used ? *limit - *used : 0;
  if (left >= NeededKiB) return std::nullopt;
  return "too little " + std::string(What) + " to start: " + std::to_string(left) + " KiB free, " +
         std::to_string(NeededKiB) + " KiB needed (ulimit " + Option + " " +
         std::to_string(*limit) + ")";
}

}  // namespace

std::optional<std::string> StartLimitsProblem(const TStartNeeds& Needs) {
  // Nothing that follows may fail for want of a descriptor before this is known.
  const int available = FreeDescriptors(Needs.FreeDescriptors);
  if (available < Needs.FreeDescriptors) {
    std::string limit;
    if (const auto soft = SoftLimit(RLIMIT_NOFILE, 1))
      limit = " (ulimit -n " + std::to_string(*soft) + ")";
    return "too few file descriptors to start: " + std::to_string(available) + " free, " +
           std::to_string(Needs.FreeDescriptors) + " needed" + limit;
  }
  if (auto problem =
          MemoryProblem(RLIMIT_AS, "-v", "address space", "VmSize", Needs.AddressSpaceKiB)) {
    return problem;
  }
  return MemoryProblem(RLIMIT_DATA, "-d", "data memory", "VmData", Needs.DataKiB);
}

}  // namespace Platform
