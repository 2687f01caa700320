#include "SameFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>

#include "LoadedDic.h"

namespace ZarnelDic {

namespace {

struct TFileId {
  dev_t Device;
  ino_t Inode;
  bool operator==(const TFileId&) const = default;
};

// The regular file that Operand names, or that the standard stream Descriptor is when Operand is
// "-"; none for anything else, a missing file included.
std::optional<TFileId> RegularFileOf(const std::string& Operand, int Descriptor) {
  struct stat info {};
  const int found =
      Operand == StandardStream ? fstat(Descriptor, &info) : stat(Operand.c_str(), &info);
  if (found != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return TFileId{info.st_dev, info.st_ino};
}

std::string Shown(const std::string& Operand, const char* Stream) {
  return Operand == StandardStream ? Stream : "'" + Operand + "'";
}

}  // namespace

void RefuseOutputOverInput(const std::string& Output, std::initializer_list<std::string> Inputs,
                           const std::string& Advice) {
  const auto Written = RegularFileOf(Output, STDOUT_FILENO);
  if (!Written) return;
  for (const std::string& Input : Inputs)
    if (RegularFileOf(Input, STDIN_FILENO) == Written)
      throw std::runtime_error(Shown(Input, "standard input") + " and " +
                               Shown(Output, "standard output") + " are the same file" + Advice);
}

}  // namespace ZarnelDic
