// The word store's files named by a std::filesystem::path or a C string, as by a std::string.
#include "zarnel/WordStore.h"

namespace Zarnel {

TWordStore TWordStore::Load(const std::filesystem::path& FileName) {
  return Load(FileName.string());
}

TWordStore TWordStore::Load(const char* FileName) {
  return Load(std::string(FileName));
}

void TWordStore::Save(const std::filesystem::path& FileName) const {
  Save(FileName.string());
}

void TWordStore::Save(const char* FileName) const {
  Save(std::string(FileName));
}

void TWordStore::Save(const std::filesystem::path& FileName, TForm Form) const {
  Save(FileName.string(), Form);
}

void TWordStore::Save(const char* FileName, TForm Form) const {
  Save(std::string(FileName), Form);
}

}  // namespace Zarnel
