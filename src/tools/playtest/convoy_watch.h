#pragma once

// How a player guards a convoy of several ships: of the pirates in sight, the one to go for is
// the one nearest to any of the ships, as the markers on each hull show it, and the ship it is
// after is the one to keep between oneself and open water. With one ship it is the same choice
// as guarding that ship alone.

#include <vector>

namespace engine {
class SceneObject;
}

namespace playtest {

struct ConvoyThreat {
  const engine::SceneObject* pirate = nullptr;
  /// The ship that pirate is nearest to.
  const engine::SceneObject* ship = nullptr;
};

/// The pirate closest to boarding any of `ships`, within `sightRange` units of that ship. The
/// pirate already chased, if any, counts `chaseKept` units nearer, so that the sights do not swap
/// between boats side by side.
ConvoyThreat ClosestToBoarding(const std::vector<const engine::SceneObject*>& ships,
                               const std::vector<const engine::SceneObject*>& pirates,
                               const engine::SceneObject* chased, float sightRange,
                               float chaseKept);

}  // namespace playtest
