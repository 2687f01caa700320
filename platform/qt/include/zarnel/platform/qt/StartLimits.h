// Whether the process's limits leave Qt room to start. Qt and the libraries under it end the
// process, or crash, when a descriptor or memory runs out while they start (a pipe that cannot be
// made, a plugin that cannot be mapped), so the program looks first and can say why in one line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Platform {

// What the window needs beyond what is in use when it is asked, with room to spare. Measured on
// the game's start, a file dialog included: at most 14 descriptors open at once beside the
// standard three; about 80 MiB more data; about 420 MiB more address space, most of it the
// stacks of Qt's threads and the allocator's arenas for them (with less, threads fail to start
// and the window may end or crash).
struct TStartNeeds {
  int FreeDescriptors = 32;
  std::uint64_t AddressSpaceKiB = 448 * 1024;
  std::uint64_t DataKiB = 128 * 1024;
};

// Why the limits (ulimit -n, -v and -d) leave less than Needs, or nullopt. Descriptors are
// counted by taking them, up to the need, and given back; memory is what the limit leaves above
// what the process has mapped now. A limit that cannot be read is taken as no limit.
std::optional<std::string> StartLimitsProblem(const TStartNeeds& Needs = {});

}  // namespace Platform
