// A temporary folder for word lists, and the expectations every run of the tool shares.
#pragma once

#include <gtest/gtest.h>

#include <string>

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

// A usage error: status 2, nothing on the output, one prefixed line that names the problem.
inline void ExpectUsageError(const TToolRun& Run, const std::string& Problem) {
  EXPECT_EQ(Run.Status, 2);
  EXPECT_EQ(Run.Out, "");
  EXPECT_TRUE(Run.Err.starts_with("zarnel-dic: " + Problem)) << Run.Err;
  EXPECT_NE(Run.Err.find("--help"), std::string::npos) << Run.Err;
}

}  // namespace ToolTests
