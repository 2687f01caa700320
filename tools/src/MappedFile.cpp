#include "MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ZarnelDic {

TMappedFile::TMappedFile(const std::string& FileName) {
  // Opening a FIFO would meet its writer, who then writes to no one: only a regular file is
  // opened here.
  struct stat named {};
  if (stat(FileName.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return;
  const int file = open(FileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return;
  struct stat status {};
  if (fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
    const auto size = static_cast<std::size_t>(status.st_size);
    void* const address = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    if (address != MAP_FAILED) {
      Address = address;
      Size = size;
    }
  }
  close(file);
}

TMappedFile::~TMappedFile() {
  if (Address != nullptr) munmap(Address, Size);
}

}  // namespace ZarnelDic
