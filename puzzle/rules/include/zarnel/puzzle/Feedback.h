// The two signals the rules give the player, implemented by the window (and recorded by tests).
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
