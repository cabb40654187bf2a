#pragma once

// The pilot who presses anything: keys, mouse buttons, the pointer and the pad's sticks and
// buttons, at random moments, held for random times. Now and then it pulls the pad out (its next
// pad press plugs it in again), takes the window's focus away for a while, or resizes the window.
// It never asks the window to close.

#include <vector>

#include "tools/playtest/pilot.h"

namespace playtest {

class MonkeyPilot : public Pilot {
 public:
  using Pilot::Pilot;
  void Fly(Cockpit& cockpit) override;

 private:
  struct Held {
    int key = 0;
    long until = 0;
  };
  std::vector<Held> held_;
  long focusBackAt_ = -1;  // tick at which the lost focus comes back; -1 while focused
};

}  // namespace playtest
