/*
 * Compares every pirate with every ship and keeps the closest pair, or a pair of nulls when none
 * is within sight.
 */
#include "tools/playtest/convoy_watch.h"

#include <glm/geometric.hpp>

#include "engine/scene/scene_object.h"

namespace playtest {

ConvoyThreat ClosestToBoarding(const std::vector<const engine::SceneObject*>& ships,
                               const std::vector<const engine::SceneObject*>& pirates,
                               const engine::SceneObject* chased, float sightRange,
                               float chaseKept) {
  ConvoyThreat threat;
  float best = sightRange;
  for (const engine::SceneObject* pirate : pirates) {
    for (const engine::SceneObject* ship : ships) {
      float distance = glm::distance(pirate->position(), ship->position());
      // With chaseKept 20, a chased pirate 110 away counts as 90 and keeps its place against
      // another at 100.
      if (pirate == chased) distance -= chaseKept;
      if (distance < best) {
        best = distance;
        threat = {pirate, ship};
      }
    }
  }
  return threat;
}

}  // namespace playtest
