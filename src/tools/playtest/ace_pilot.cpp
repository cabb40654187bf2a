#include "tools/playtest/ace_pilot.h"

#include <glm/geometric.hpp>

#include "engine/scene/scene_object.h"
#include "tools/playtest/cockpit.h"

namespace playtest {

namespace {
constexpr float kLockRange = 600;    // units, as far as the helicopter's lock reaches
constexpr float kSightRange = 2500;  // units: pirates appear this far out
// Closer than this the ace eases off, farther it opens the throttle; units.
constexpr float kNearRange = 150;
constexpr float kFarRange = 350;
constexpr int kFireButton = 0;  // the left mouse button
constexpr int kFaster = 'w';
constexpr int kSlower = 's';
}  // namespace

void AcePilot::Fly(Cockpit& cockpit) {
  if (!cockpit.inLevelPlay()) {
    if (firing_) cockpit.hands().MouseButton(kFireButton, false);
    firing_ = false;
    cockpit.hands().KeyUp(kFaster);
    cockpit.hands().KeyUp(kSlower);
    GetThroughMenus(cockpit);
    return;
  }
  VirtualDevices& hands = cockpit.hands();
  const engine::SceneObject* helicopter = cockpit.helicopter();
  const engine::SceneObject* pirate =
      helicopter ? cockpit.NearestTagged("Enemy", *helicopter, kSightRange) : nullptr;
  // Turn towards the nearest pirate in sight, close in on it, and fire once it is in reach.
  const bool aimed = pirate && cockpit.AimMouseAt(*pirate);
  const float distance = pirate ? glm::distance(pirate->position(), helicopter->position()) : 0;
  const bool inReach = aimed && distance <= kLockRange;
  if (inReach != firing_) hands.MouseButton(kFireButton, inReach);
  firing_ = inReach;
  const bool faster = pirate && distance > kFarRange;
  const bool slower = pirate && distance < kNearRange;
  if (faster) {
    hands.KeyDown(kFaster);
  } else {
    hands.KeyUp(kFaster);
  }
  if (slower) {
    hands.KeyDown(kSlower);
  } else {
    hands.KeyUp(kSlower);
  }
}

}  // namespace playtest
