// Checks that an action fails with the exact text of a failed write and its reason.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "zarnel/platform/FileError.h"

namespace PlatformTests {

inline void ExpectWriteError(const std::function<void()>& Write, const std::string& FileName,
                             const std::string& Reason) {
  try {
    Write();
    ADD_FAILURE() << "no error raised";
  } catch (const Platform::EFileError& error) {
    EXPECT_STREQ(error.what(), ("Unable to write to " + FileName + ": " + Reason).c_str());
  }
}

}  // namespace PlatformTests
