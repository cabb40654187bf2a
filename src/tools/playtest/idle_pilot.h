#pragma once

// The pilot who only gets through the menus: in a level it keeps its hands off everything.

#include "tools/playtest/pilot.h"

namespace playtest {

class IdlePilot : public Pilot {
 public:
  using Pilot::Pilot;
  void Fly(Cockpit& cockpit) override;
};

}  // namespace playtest
