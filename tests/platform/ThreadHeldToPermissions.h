// Holds this thread to the permission bits, as any user is held to them, while it lives. Root
// passes every permission check by its capabilities to override them, so they are laid down for
// that time; root stays root, so it still reaches the checkout and its files wherever the
// checkout lies, in a folder only its owner may enter included. For another user nothing changes.
//
// TReadOnlyFolder takes the write bits of a folder away while it lives, so that, held to the
// permission bits, not even its owner may make a file in it.
#pragma once

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <utility>

namespace PlatformTests {

class THeldToPermissions {
 public:
  THeldToPermissions() {
    LaidDown = Capabilities(Saved);
    if (LaidDown) {
      __user_cap_data_struct without[2] = {Saved[0], Saved[1]};
      without[0].effective &=
          ~(CapabilityBit(CAP_DAC_OVERRIDE) | CapabilityBit(CAP_DAC_READ_SEARCH));
      LaidDown = SetCapabilities(without);
    }
  }
  ~THeldToPermissions() {
    if (LaidDown && !SetCapabilities(Saved)) std::abort();  // the rest of the run would be wrong
  }
  THeldToPermissions(const THeldToPermissions&) = delete;
  THeldToPermissions& operator=(const THeldToPermissions&) = delete;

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

class TReadOnlyFolder {
 public:
  explicit TReadOnlyFolder(std::string Folder) : Folder(std::move(Folder)) {
    struct stat info {};
    Kept = stat(this->Folder.c_str(), &info) == 0;
    Mode = info.st_mode & 07777;
    if (Kept) chmod(this->Folder.c_str(), Mode & ~mode_t{0222});
  }
  ~TReadOnlyFolder() {
    if (Kept) chmod(Folder.c_str(), Mode);
  }
  TReadOnlyFolder(const TReadOnlyFolder&) = delete;
  TReadOnlyFolder& operator=(const TReadOnlyFolder&) = delete;

  // Whether a file really cannot be made in the folder now.
  bool InForce() const {
    const std::string probe = Folder + "/.write-probe";
    const int descriptor = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (descriptor < 0) return errno == EACCES;
    close(descriptor);
    unlink(probe.c_str());
    return false;
  }

 private:
  std::string Folder;
  mode_t Mode = 0;
  bool Kept = false;
};

}  // namespace PlatformTests
