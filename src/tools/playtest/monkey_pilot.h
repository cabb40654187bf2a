#pragma once

// The pilot who presses anything: keys, mouse buttons, the pointer and the pad's sticks and
// buttons, at random moments, held for random times. It never asks the window to close.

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
};

}  // namespace playtest
