#include "zarnel/platform/FileNames.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace Platform {

bool FileExists(const std::string& FileName) {
  if (FileName.empty()) return false;
  std::error_code error;
  const auto status = std::filesystem::status(FileName, error);
  return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

std::string ExtractFilePath(std::string_view FileName) {
  const auto slash = FileName.rfind('/');
  return slash == std::string_view::npos ? std::string()
                                         : std::string(FileName.substr(0, slash + 1));
}

std::string ExtractFileExt(std::string_view FileName) {
  const auto dot = FileName.rfind('.');
  const auto slash = FileName.rfind('/');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  return std::string(FileName.substr(dot));
}

std::string ProgramFileName() {
#ifdef __EMSCRIPTEN__
  // A page has no program file: its folder is the root of an empty file system, where neither a
  // settings file nor a word list is ever found.
  return "/zarnel";
#else
  std::error_code error;
  auto path = std::filesystem::canonical("/proc/self/exe", error);
  if (error) throw std::runtime_error("Cannot tell the program's file name: " + error.message());
  return path.string();
#endif
}

}  // namespace Platform
