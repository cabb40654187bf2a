#include "tools/playtest/ace_pilot.h"

#include "engine/scene/scene_object.h"
#include "tools/playtest/cockpit.h"

namespace playtest {

namespace {
constexpr float kLockRange = 600;  // units, as far as the helicopter's lock reaches
constexpr int kFireButton = 0;     // the left mouse button
}  // namespace

void AcePilot::Fly(Cockpit& cockpit) {
  if (!cockpit.inLevelPlay()) {
    if (firing_) cockpit.hands().MouseButton(kFireButton, false);
    firing_ = false;
    GetThroughMenus(cockpit);
    return;
  }
  const engine::SceneObject* helicopter = cockpit.helicopter();
  const engine::SceneObject* pirate =
      helicopter ? cockpit.NearestTagged("Enemy", *helicopter, kLockRange) : nullptr;
  const bool aimed = pirate && cockpit.AimMouseAt(*pirate);
  if (aimed != firing_) cockpit.hands().MouseButton(kFireButton, aimed);
  firing_ = aimed;
}

}  // namespace playtest
