// Runs the tool held to the permission bits, as any user is. Root passes every permission check
// by its capabilities to override them; a thread of its own lays those down from its bounding set
// and starts the tool from there, so the tool, root or not, is refused what the bits refuse its
// owner. Root stays root, so it still reaches the checkout wherever that lies.
#pragma once

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <thread>

#include "ToolRun.h"

namespace ToolTests {

inline TToolRun RunZarnelDicHeldToPermissions(const std::vector<std::string>& Args) {
  TToolRun Run;
  bool Held = geteuid() != 0;
  std::thread Runner([&] {
    if (!Held)
      Held = prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE) == 0 &&
             prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH) == 0 &&
             prctl(PR_CAPBSET_DROP, CAP_FOWNER) == 0;
    if (Held) Run = RunZarnelDic(Args);
  });
  Runner.join();
  if (!Held) ADD_FAILURE() << "cannot lay down the capabilities that override permissions";
  return Run;
}

}  // namespace ToolTests
