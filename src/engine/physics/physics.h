#pragma once

// The queries of the physics world: rays, lines, sphere sweeps and overlaps. They see every
// collider whose object is active and whose component is enabled, in its pose as last written,
// also from creation and enable handlers during a load. Results come nearest first, ties in the
// order the colliders were made, never in address order.
//
// Every query takes a layer mask (bit n = layer n) and whether trigger colliders count. A ray
// or sweep ignores a collider it starts inside (meshes have no inside).

#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/scene/ref.h"

namespace engine {

class Collider;
class CollisionMatrix;
class RigidBody;
class SceneObject;

enum class QueryTriggers { Collide, Ignore };

struct RaycastHit {
  glm::vec3 point{0};
  glm::vec3 normal{0};  ///< Unit, out of the surface that was hit.
  float distance = 0;   ///< Along the cast from its origin; 0 for a sweep that starts overlapping.
  Ref<Collider> collider;
  Ref<RigidBody> body;  ///< The collider's body; empty for a static collider.

  Collider& hitCollider() const;
  SceneObject& object() const;  ///< The collider's object (its tag and layer are the hit's).
};

class Physics {
 public:
  static constexpr std::uint32_t kAllLayers = ~0u;

  static std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                           std::uint32_t layerMask = kAllLayers,
                                           QueryTriggers triggers = QueryTriggers::Collide);
  /// The nearest hit on the segment from `from` to `to`.
  static std::optional<RaycastHit> Linecast(glm::vec3 from, glm::vec3 to,
                                            std::uint32_t layerMask = kAllLayers,
                                            QueryTriggers triggers = QueryTriggers::Collide);

  /// A sphere swept along `direction` (any length; zero sweeps nowhere). The nearest collider it
  /// meets, ignoring those it overlaps at its start.
  static std::optional<RaycastHit> SphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                              float maxDistance,
                                              std::uint32_t layerMask = kAllLayers,
                                              QueryTriggers triggers = QueryTriggers::Collide);
  /// Every collider the sweep meets, once each, nearest first. Those overlapping the start come
  /// first at distance 0, with the sphere's centre as point and the reverse direction as normal.
  static std::vector<RaycastHit> SphereCastAll(glm::vec3 origin, float radius, glm::vec3 direction,
                                               float maxDistance,
                                               std::uint32_t layerMask = kAllLayers,
                                               QueryTriggers triggers = QueryTriggers::Collide);

  /// Every collider that overlaps the sphere, in the order they were made.
  static std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius,
                                              std::uint32_t layerMask = kAllLayers,
                                              QueryTriggers triggers = QueryTriggers::Collide);
  /// Every collider whose world bounds meet the box, in the order they were made: the
  /// obstacles a navigation graph is baked from.
  static std::vector<Collider*> OverlapBounds(const Bounds& box,
                                              std::uint32_t layerMask = kAllLayers,
                                              QueryTriggers triggers = QueryTriggers::Collide);
  static bool CheckSphere(glm::vec3 center, float radius, std::uint32_t layerMask = kAllLayers,
                          QueryTriggers triggers = QueryTriggers::Collide);

  /// World gravity, units/s²; (0, -9.81, 0) by default.
  static glm::vec3 gravity();
  /// The layer table that contacts, triggers and the broad phase obey.
  static CollisionMatrix& collisionMatrix();
};

}  // namespace engine
