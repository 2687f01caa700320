// While this lives, the calling thread is held to the permission bits even as root: it lays down
// the capabilities that let root read and write any file, and takes them back at the end. Root
// stays root, so a test run by root in CI still sees a file it may not read as a user would.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>

namespace StoreTests {

class TWithoutPermissionOverride {
 public:
  TWithoutPermissionOverride() {
    LaidDown = Capabilities(Saved);
    if (!LaidDown) return;
    __user_cap_data_struct without[2] = {Saved[0], Saved[1]};
    without[0].effective &= ~(CapabilityBit(CAP_DAC_OVERRIDE) | CapabilityBit(CAP_DAC_READ_SEARCH));
    LaidDown = SetCapabilities(without);
  }
  ~TWithoutPermissionOverride() {
    if (LaidDown && !SetCapabilities(Saved)) std::abort();
  }
  TWithoutPermissionOverride(const TWithoutPermissionOverride&) = delete;
  TWithoutPermissionOverride& operator=(const TWithoutPermissionOverride&) = delete;

 private:
  static __u32 CapabilityBit(int Capability) { return __u32{1} << Capability; }
  static bool Capabilities(__user_cap_data_struct (&Data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capget, &header, Data) == 0;
  }
  static bool SetCapabilities(const __user_cap_data_struct (&Data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capset, &header, Data) == 0;
  }

  __user_cap_data_struct Saved[2] = {};
  bool LaidDown = false;
};

}  // namespace StoreTests
