#pragma once

// The pilot who plays to win. In the menus it goes the way the game suggests; in a level it
// puts the pointer on the nearest pirate in sight, which turns the helicopter that way, closes
// in on it with the throttle keys, and keeps the trigger pulled while it is within the lock's
// reach.

#include "tools/playtest/pilot.h"

namespace playtest {

class AcePilot : public Pilot {
 public:
  void Fly(Cockpit& cockpit) override;

 private:
  bool firing_ = false;
};

}  // namespace playtest
