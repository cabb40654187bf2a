/*
 * Takes a snapshot of the standing enemy turrets and answers questions of distance about them.
 * Read gathers the guns from the scene, and the other methods work on the copied positions and
 * reaches, matching a gun by the address of its object. A GunLine therefore has to be read anew
 * once guns move or fall, and must not outlive the objects it points to. Threatening measures in
 * all three dimensions, while Blocking and HoldPoint work flat, on x and z.
 */
#include "tools/playtest/gun_line.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/scene/scene_object.h"
#include "game/enemies/turrets/enemy_turret_script.h"
#include "game/player/targeting/targeting_properties.h"
#include "tools/playtest/cockpit.h"

namespace playtest {

namespace {

constexpr const char* kPirateTag = "Enemy";

float FlatDistance(glm::vec3 a, glm::vec3 b) {
  return glm::distance(glm::vec2(a.x, a.z), {b.x, b.z});
}

}  // namespace

GunLine GunLine::Read(const Cockpit& cockpit) {
  std::vector<Gun> guns;
  cockpit.ForEachActive([&](const engine::SceneObject& object) {
    if (!object.CompareTag(kPirateTag)) return;
    const auto* turret = object.GetComponent<game::EnemyTurretScript>();
    const auto* properties = object.GetComponent<game::TargetingProperties>();
    if (!turret || !properties || !properties->targetIsActive || turret->hasBeenDestroyed()) return;
    guns.push_back({&object, object.position(), turret->maximumFiringRange});
  });
  return GunLine(std::move(guns));
}

const GunLine::Gun* GunLine::Find(const engine::SceneObject& gun) const {
  for (const Gun& each : guns_)
    if (each.object == &gun) return &each;
  return nullptr;
}

const engine::SceneObject* GunLine::Threatening(glm::vec3 point, float margin) const {
  const engine::SceneObject* deepest = nullptr;
  // Starting from 0 leaves out a point exactly on the margin's edge. With reach 300 and margin 25,
  // a point 310 away lies 15 inside.
  float deepestInside = 0;
  for (const Gun& gun : guns_) {
    const float inside = gun.reach + margin - glm::distance(point, gun.position);
    if (inside > deepestInside) {
      deepestInside = inside;
      deepest = gun.object;
    }
  }
  return deepest;
}

const engine::SceneObject* GunLine::Blocking(glm::vec3 from, glm::vec3 to, float margin) const {
  const glm::vec2 start(from.x, from.z);
  const glm::vec2 way = glm::vec2(to.x, to.z) - start;
  // The squared length: dividing the dot product by it gives the nearest point as a fraction of
  // the way.
  const float length = glm::dot(way, way);
  const engine::SceneObject* nearest = nullptr;
  float nearestDistance = 0;
  for (const Gun& gun : guns_) {
    if (!CanBeOutranged(*gun.object)) continue;
    const glm::vec2 centre(gun.position.x, gun.position.z);
    // Clamped so that a gun behind the start or past the end is measured from that end. When both
    // ends share x and z, the start alone is tested.
    const float along =
        length > 0 ? std::clamp(glm::dot(centre - start, way) / length, 0.0f, 1.0f) : 0.0f;
    if (glm::distance(start + way * along, centre) >= gun.reach + margin) continue;
    const float distance = glm::distance(start, centre);
    if (!nearest || distance < nearestDistance) {
      nearest = gun.object;
      nearestDistance = distance;
    }
  }
  return nearest;
}

bool GunLine::CanBeOutranged(const engine::SceneObject& gun) const {
  const Gun* found = Find(gun);
  // More than one margin must remain on either side of the hold range: a reach of 300 passes (350
  // < 600), one of 550 does not (600 < 600).
  return found && found->reach + 2 * kMargin < kLockRange;
}

float GunLine::HoldRange(const engine::SceneObject& gun) const {
  const Gun* found = Find(gun);
  // Reach 300 gives 450. A gun not in the list gives the full lock range.
  return found ? (found->reach + kLockRange) / 2 : kLockRange;
}

glm::vec3 GunLine::HoldPoint(const engine::SceneObject& gun, glm::vec3 from, float height) const {
  const glm::vec3 centre = gun.position();
  const float range = HoldRange(gun);
  // Flat, since the hold point's height is the helicopter's own business.
  const float bearing = std::atan2(from.z - centre.z, from.x - centre.x);
  const auto pointAt = [&](float angle) {
    return glm::vec3(centre.x + range * std::cos(angle), centre.y + height,
                     centre.z + range * std::sin(angle));
  };
  const auto clear = [&](glm::vec3 point) {
    for (const Gun& other : guns_)
      if (other.object != &gun && FlatDistance(point, other.position) < other.reach + kMargin)
        return false;
    return true;
  };
  // Nearest bearings first, alternating either side of the present one.
  const int steps = static_cast<int>(180 / kBearingStepDegrees);
  // Offsets run 0, +15, -15, +30 and so on to 180 degrees, so the first clear point needs the
  // smallest turn.
  for (int step = 0; step <= steps; ++step) {
    for (const int side : {1, -1}) {
      const glm::vec3 point = pointAt(bearing + side * glm::radians(step * kBearingStepDegrees));
      if (clear(point)) return point;
      if (step == 0) break;
    }
  }
  return pointAt(bearing);
}

}  // namespace playtest
