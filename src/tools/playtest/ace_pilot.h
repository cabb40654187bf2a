#pragma once

// The pilot who plays to win. In the menus it goes the way the game suggests; in a level it
// puts the pointer on the nearest pirate within the lock's reach and keeps the trigger pulled
// while one is there.

#include "tools/playtest/pilot.h"

namespace playtest {

class AcePilot : public Pilot {
 public:
  void Fly(Cockpit& cockpit) override;

 private:
  bool firing_ = false;
};

}  // namespace playtest
