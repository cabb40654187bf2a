#include "tools/playtest/pilot.h"

#include "tools/playtest/ace_pilot.h"
#include "tools/playtest/cockpit.h"
#include "tools/playtest/idle_pilot.h"
#include "tools/playtest/monkey_pilot.h"

namespace playtest {

namespace {
// Ticks between presses in the menus: long enough for a screen's fade to end.
constexpr long kMenuPressInterval = 45;
}  // namespace

std::unique_ptr<Pilot> Pilot::Make(const std::string& name, FlightHands::Device device) {
  if (name == "idle") return std::make_unique<IdlePilot>(device);
  if (name == "monkey") return std::make_unique<MonkeyPilot>(device);
  if (name == "ace") return std::make_unique<AcePilot>(device);
  return nullptr;
}

void Pilot::GetThroughMenus(Cockpit& cockpit) {
  const long now = cockpit.ticks();
  grip_.BeginPicture(cockpit.hands(), now);
  if (now < nextMenuPress_) return;
  nextMenuPress_ = now + kMenuPressInterval;
  if (cockpit.selectedWidget()) {
    grip_.Submit(cockpit.hands(), now);
  } else {
    grip_.FocusDown(cockpit.hands(), now);
  }
}

}  // namespace playtest
