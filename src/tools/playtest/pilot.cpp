#include "tools/playtest/pilot.h"

#include "tools/playtest/ace_pilot.h"
#include "tools/playtest/cockpit.h"
#include "tools/playtest/idle_pilot.h"
#include "tools/playtest/monkey_pilot.h"

namespace playtest {

namespace {
// Ticks between presses in the menus: long enough for a screen's fade to end.
constexpr long kMenuPressInterval = 45;
constexpr int kReturn = 13;
constexpr int kDownArrow = 0x40000051;  // SDL's keycode of the down arrow
}  // namespace

std::unique_ptr<Pilot> Pilot::Make(const std::string& name) {
  if (name == "idle") return std::make_unique<IdlePilot>();
  if (name == "monkey") return std::make_unique<MonkeyPilot>();
  if (name == "ace") return std::make_unique<AcePilot>();
  return nullptr;
}

void Pilot::GetThroughMenus(Cockpit& cockpit) {
  if (cockpit.ticks() < nextMenuPress_) return;
  nextMenuPress_ = cockpit.ticks() + kMenuPressInterval;
  cockpit.hands().Tap(cockpit.selectedWidget() ? kReturn : kDownArrow);
}

}  // namespace playtest
