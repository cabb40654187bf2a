/*
 * Calls the menu routine outside level play; otherwise sends nothing.
 */
#include "tools/playtest/idle_pilot.h"

#include "tools/playtest/cockpit.h"

namespace playtest {

void IdlePilot::Fly(Cockpit& cockpit) {
  if (!cockpit.inLevelPlay()) GetThroughMenus(cockpit);
}

}  // namespace playtest
