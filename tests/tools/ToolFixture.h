// A temporary folder for word lists, and the expectations every run of the tool shares.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "ToolRun.h"

namespace ToolTests {

using PlatformTests::ReadBytes;

class ToolTest : public testing::Test {
 protected:
  // A file of the folder holding Bytes; its full name.
  std::string WriteFile(const std::string& Name, const std::string& Bytes) {
    const std::string FileName = Folder / Name;
    PlatformTests::WriteBytes(FileName, Bytes);
    return FileName;
  }

  PlatformTests::TTempFolder Folder;
};

// generate's common words are built in: the built Full.Dic is all that its runs need.
inline bool GenerateHasItsLists() {
  return std::filesystem::exists(ZARNEL_FULL_DIC);
}

// Args, each that is a key of Names (a placeholder such as "OUT") replaced by its name.
inline std::vector<std::string> Substituted(const std::vector<std::string>& Args,
                                            const std::map<std::string, std::string>& Names) {
  std::vector<std::string> Result;
  for (const std::string& Arg : Args) Result.push_back(Names.contains(Arg) ? Names.at(Arg) : Arg);
  return Result;
}

// A usage error: status 2, nothing on the output, one prefixed line that names the problem.
inline void ExpectUsageError(const TToolRun& Run, const std::string& Problem) {
  EXPECT_EQ(Run.Status, 2);
  EXPECT_EQ(Run.Out, "");
  EXPECT_TRUE(Run.Err.starts_with("zarnel-dic: " + Problem)) << Run.Err;
  EXPECT_NE(Run.Err.find("--help"), std::string::npos) << Run.Err;
}

}  // namespace ToolTests
