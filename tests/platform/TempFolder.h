// A fresh folder for one test, removed with everything in it when the test ends.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace PlatformTests {

class TTempFolder {
 public:
  TTempFolder() {
    // The counter tells apart several folders made by one process, and the process id tells apart
    // test programs running at once.
    static std::atomic<int> counter{0};
    // Null outside a running test, for example in suite set-up, hence the fallback name.
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? test->name() : "setup";
    std::replace(name.begin(), name.end(), '/', '-');  // a parameterised test's name has one
    FolderPath =
        std::filesystem::path(testing::TempDir()) / ("zarnel-platform-" + std::to_string(getpid()) +
                                                     "-" + std::to_string(counter++) + "-" + name);
    std::filesystem::create_directories(FolderPath);
  }
  ~TTempFolder() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(FolderPath, ignored);
  }
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;

  // The full name of an entry of the folder.
  std::string operator/(const std::string& Name) const { return (FolderPath / Name).string(); }
  const std::filesystem::path& Path() const { return FolderPath; }

  // The names of the folder's entries, sorted.
  std::vector<std::string> Entries() const { return EntriesOf(FolderPath); }
  static std::vector<std::string> EntriesOf(const std::filesystem::path& Folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Folder))
      names.push_back(entry.path().filename().string());
    // directory_iterator gives entries in no set order, so they are sorted to compare against
    // fixed lists.
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path FolderPath;
};

// Replaces the old contents. ASSERT_TRUE needs a function returning void and leaves only this one:
// the calling test goes on after a failure.
inline void WriteBytes(const std::string& FileName, const std::string& Bytes) {
  std::ofstream file(FileName, std::ios::binary | std::ios::trunc);
  file << Bytes;
  ASSERT_TRUE(file.good()) << FileName;
}

// Gives an empty string for a file that cannot be opened, just as for an empty one.
inline std::string ReadBytes(const std::string& FileName) {
  std::ifstream file(FileName, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace PlatformTests
