/*
 * Gives callers static entry points for physics queries and keeps no state of its own, because the
 * answers come from the world that PhysicsWorld::Get() returns. The single-hit casts ask that
 * world for the nearest hit only, get a list of at most one, and turn an empty list into nullopt.
 * The list queries pass the world's result on unchanged, so its order and its empty answers to bad
 * input reach the caller as they are.
 */
#include "engine/physics/physics.h"

#include <cmath>

#include "engine/math/vectors.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {
// Keeps the end point finite when maxDistance is infinite; PhysicsWorld::Ray returns nothing for
// an end that is not finite.
constexpr float kFarthest = 1e6f;
}

// Reads through the ref, as object() does, so the collider must still exist; a default-made hit
// refers to none.
Collider& RaycastHit::hitCollider() const { return *collider; }
SceneObject& RaycastHit::object() const { return collider->object(); }

std::optional<RaycastHit> Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                           std::uint32_t layerMask, QueryTriggers triggers) {
  const glm::vec3 unit = Normalized(direction);
  // The negated comparison also turns away a NaN distance, which maxDistance <= 0 would let
  // through.
  if (unit == glm::vec3(0) || !(maxDistance > 0)) return std::nullopt;
  const float reach = std::min(maxDistance, kFarthest);
  // With the unit vector, direction (0, 0, 2) and maxDistance 5 end 5 units away, not 10.
  auto hits = PhysicsWorld::Get().Ray(origin, origin + unit * reach, layerMask, triggers, true);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::optional<RaycastHit> Physics::Linecast(glm::vec3 from, glm::vec3 to, std::uint32_t layerMask,
                                            QueryTriggers triggers) {
  // The end is used as given, without Raycast's cap; equal end points give nullopt.
  auto hits = PhysicsWorld::Get().Ray(from, to, layerMask, triggers, true);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::optional<RaycastHit> Physics::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                              float maxDistance, std::uint32_t layerMask,
                                              QueryTriggers triggers) {
  auto hits =
      PhysicsWorld::Get().Sweep(origin, radius, direction, maxDistance, layerMask, triggers, true);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RaycastHit> Physics::SphereCastAll(glm::vec3 origin, float radius, glm::vec3 direction,
                                               float maxDistance, std::uint32_t layerMask,
                                               QueryTriggers triggers) {
  return PhysicsWorld::Get().Sweep(origin, radius, direction, maxDistance, layerMask, triggers,
                                   false);
}

std::vector<Collider*> Physics::OverlapSphere(glm::vec3 center, float radius,
                                              std::uint32_t layerMask, QueryTriggers triggers) {
  return PhysicsWorld::Get().Overlap(center, radius, layerMask, triggers, false);
}

std::vector<Collider*> Physics::OverlapBounds(const Bounds& box, std::uint32_t layerMask,
                                              QueryTriggers triggers) {
  return PhysicsWorld::Get().InBounds(box, layerMask, triggers);
}

bool Physics::CheckSphere(glm::vec3 center, float radius, std::uint32_t layerMask,
                          QueryTriggers triggers) {
  return !PhysicsWorld::Get().Overlap(center, radius, layerMask, triggers, true).empty();
}

glm::vec3 Physics::gravity() { return PhysicsWorld::Get().gravity; }
// Handed out by reference, so edits change the live table, while gravity() returns a copy.
CollisionMatrix& Physics::collisionMatrix() { return PhysicsWorld::Get().matrix(); }

}  // namespace engine
