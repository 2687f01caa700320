// The two signals the rules give the player. The moves of BoardState.h keep them in the state they
// hand to the front ends, which show the box and sound the beep; tests record them.
#pragma once

#include <string>

namespace U_Zarnel {

class TPuzzleFeedback {
 public:
  virtual ~TPuzzleFeedback() = default;

  // A modal box with an OK button; returns when the player has closed it.
  virtual void ShowMessage(const std::string& Text) = 0;
  // The system's default beep.
  virtual void Beep() = 0;
};

}  // namespace U_Zarnel
