// Feedback that remembers what the rules showed and how often they beeped.
#pragma once

#include <string>
#include <vector>

#include "zarnel/puzzle/Feedback.h"

namespace U_Zarnel::Testing {

class TRecordingFeedback : public TPuzzleFeedback {
 public:
  void ShowMessage(const std::string& Text) override { Messages.push_back(Text); }
  void Beep() override { ++Beeps; }

  std::vector<std::string> Messages;
  int Beeps = 0;
};

}  // namespace U_Zarnel::Testing
