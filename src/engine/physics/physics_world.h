#pragma once

// The physics world of one game world: every registered collider and body mirrored into Bullet,
// the step that runs in the world's physics phase, the contact and trigger events, and the
// queries behind `Physics`. Internal to this module (it holds Bullet's types); game code talks
// to the components and to `Physics`.

#include <cstdint>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/collision_matrix.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/scene/ref.h"

namespace engine {

class Collider;
class RigidBody;
class World;
template <typename T>
class PerWorld;
struct BodyRecord;
struct PairState;

class PhysicsWorld {
 public:
  /// The physics of the running world, made on first use.
  static PhysicsWorld& Get();
  /// Null when none was made for the running world (nothing registered or queried yet).
  static PhysicsWorld* TryGet();

  explicit PhysicsWorld(World& world);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Register(RigidBody& body);
  void Unregister(RigidBody& body);
  /// Unregisters a collider or body whose object was deactivated, and keeps an eye on it: the
  /// moment its object is marked active again it is back, before any enable handler has run.
  void Doze(Collider& collider);
  void Doze(RigidBody& body);
  /// A collider or body leaving the world: disabled with its object, it dozes; disabled on its
  /// own or destroyed, it is unregistered. Nothing while there is no physics world.
  template <typename Part>
  static void Leave(Part& part, bool withItsObject) {
    PhysicsWorld* physics = TryGet();
    if (!physics) return;
    if (withItsObject)
      physics->Doze(part);
    else
      physics->Unregister(part);
  }

  /// One step of 1/60 s: poses in from the scene, simulation, poses out, then events.
  void Step();
  /// Brings Bullet up to date with poses and shapes written since the last look. A static
  /// collider's fields are read while it is new and when it moves; a step (`full`) also reads
  /// a few more in turn. A look with nothing changed since the last one reads no collider.
  void SyncFromScene(bool full = true);

  std::vector<RaycastHit> Ray(glm::vec3 from, glm::vec3 to, std::uint32_t mask,
                              QueryTriggers triggers, bool nearestOnly);
  std::vector<RaycastHit> Sweep(glm::vec3 origin, float radius, glm::vec3 direction,
                                float maxDistance, std::uint32_t mask, QueryTriggers triggers,
                                bool nearestOnly);
  std::vector<Collider*> Overlap(glm::vec3 center, float radius, std::uint32_t mask,
                                 QueryTriggers triggers, bool firstOnly);

  /// The change of angular velocity that a torque impulse gives the body, in world axes.
  glm::vec3 AngularImpulseResponse(const RigidBody& body, glm::vec3 torqueImpulse) const;
  std::vector<Collider*> InBounds(const Bounds& box, std::uint32_t mask, QueryTriggers triggers);

  CollisionMatrix& matrix() { return matrix_; }
  glm::vec3 gravity = {0, -9.81f, 0};

  struct Impl;

 private:
  friend class PerWorld<PhysicsWorld>;
  void DeliverEvents();
  void WakeDozing();
  bool UnchangedSinceLastLook();
  /// Makes the body's Bullet body anew from its solid colliders, after a change of kind, mass or
  /// colliders.
  void RebuildBody(BodyRecord& body);
  void FollowBodyPoses();
  void FollowColliders(bool full);
  void StartBodyStep(BodyRecord& body);
  void FinishBodySteps();
  void CollectTouching(std::map<std::pair<std::uint64_t, std::uint64_t>, PairState>& out);
  void CollectSwept(std::map<std::pair<std::uint64_t, std::uint64_t>, PairState>& out);

  // Lives as long as the world's copy of our hook: a new world at the same address is not ours.
  std::weak_ptr<int> worldAlive_;
  std::vector<Ref<Collider>> dozingColliders_;
  std::vector<Ref<RigidBody>> dozingBodies_;
  CollisionMatrix matrix_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
