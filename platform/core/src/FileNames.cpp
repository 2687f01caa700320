#include "platform/FileNames.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace Platform {

bool FileExists(const std::string& fileName) {
  if (fileName.empty()) return false;
  std::error_code error;
  const auto status = std::filesystem::status(fileName, error);
  return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

std::string ExtractFilePath(std::string_view fileName) {
  const auto slash = fileName.rfind('/');
  return slash == std::string_view::npos ? std::string()
                                         : std::string(fileName.substr(0, slash + 1));
}

std::string ExtractFileExt(std::string_view fileName) {
  const auto dot = fileName.rfind('.');
  const auto slash = fileName.rfind('/');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  return std::string(fileName.substr(dot));
}

std::string ProgramFileName() {
  std::error_code error;
  auto path = std::filesystem::canonical("/proc/self/exe", error);
  if (error) throw std::runtime_error("Cannot tell the program's file name: " + error.message());
  return path.string();
}

}  // namespace Platform
