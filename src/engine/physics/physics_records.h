#pragma once

// The physics world's own state: Bullet's world, a record of every registered collider and body,
// the pairs that touch, and the small conversions between Bullet's types and ours. Shared by the
// files of the physics world (keeping Bullet up to date and stepping it, the contact and trigger
// events, the queries) and by nothing else.

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace engine {

namespace {

inline constexpr float kStep = Time::kTickSeconds;
// A solid pair counts as touching up to this gap, so that a resting crate does not flicker
// between enter and exit as the solver settles it.
inline constexpr float kTouchingGap = 0.01f;
// A body that moves further than this in one step is also swept, so that it cannot pass through
// a thin trigger (a race gate) between two steps.
inline constexpr float kSweepDistance = 0.5f;
inline constexpr float kFarthestQuery = 1e6f;
// Still colliders whose fields one step reads, in turn.
inline constexpr std::size_t kStaticFieldLooksPerStep = 32;

// Lends a list that keeps its room from one event to the next, so that delivering events every
// step allocates nothing once play has warmed up. A handler may cause events of its own while one
// is delivered, so each delivery borrows a list of its own; it goes back emptied.
template <typename T>
class LentList {
 public:
  explicit LentList(std::vector<T>& into) : into_(into) {
    std::vector<std::vector<T>>& spare = Spare();
    if (!spare.empty()) {
      into_.swap(spare.back());
      spare.pop_back();
    }
  }
  ~LentList() {
    into_.clear();
    Spare().push_back(std::move(into_));
  }
  LentList(const LentList&) = delete;
  LentList& operator=(const LentList&) = delete;

 private:
  static std::vector<std::vector<T>>& Spare() {
    static thread_local std::vector<std::vector<T>> spare;
    return spare;
  }
  std::vector<T>& into_;
};

inline btVector3 ToBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform MakeTransform(glm::vec3 position, glm::quat rotation) {
  return btTransform(ToBt(rotation), ToBt(position));
}

inline bool Finite(glm::vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool Finite(glm::quat q) { return std::isfinite(q.x + q.y + q.z + q.w) && !std::isnan(q.w); }
// A drag below zero, or not a number, is no drag.
inline float NonNegative(float drag) { return drag > 0 ? drag : 0.0f; }

enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };

// The collider's frame without scale: its centre (scaled by the object) and its rotation.
inline btTransform ColliderTransform(const Collider& collider, const ColliderShape& spec) {
  const SceneObject& object = collider.object();
  return MakeTransform(object.TransformPoint(spec.center), object.rotation());
}

}  // namespace

// --- records
// --------------------------------------------------------------------------------------

struct BodyRecord;

// One registered collider. Static colliders and every trigger have a Bullet object of their own;
// a solid collider under a body with Bullet presence is a child of that body's compound.
struct ColliderRecord {
  Collider* collider = nullptr;
  std::uint64_t id = 0;
  BodyRecord* body = nullptr;
  ColliderShape spec;
  glm::vec3 scale{1};
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleMesh> triangles;
  std::unique_ptr<btCollisionObject> object;  // own object, or null while a compound child
  int child = -1;                             // index in the body's compound
  btTransform relative;                       // to the body, as a compound child
  std::uint32_t poseVersion = ~0u;
  std::uint32_t poseEpoch = ~0u;
  bool reportedBadPose = false;
  bool fresh = true;  // registered since the last step: its fields may still be being set

  bool trigger() const { return spec.kind != ColliderShape::Kind::Mesh && collider->isTrigger; }
  bool convex() const { return spec.kind != ColliderShape::Kind::Mesh; }
};

struct BodyRecord {
  RigidBody* body = nullptr;
  std::uint64_t id = 0;
  std::vector<ColliderRecord*> children;  // solid colliders, in compound order
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> rigid;  // null when the body has no solid collider
  std::uint32_t layerBits = 0;
  std::uint32_t poseVersion = ~0u;
  bool kinematic = false;
  float mass = 1;
  bool rebuild = true;
  glm::vec3 inverseInertia{1};  // local, for bodies that Bullet does not hold
  glm::vec3 stepStart{0};       // where the last step began
  glm::vec3 sweepFrom{0};       // where the body's motion of the last step began
  glm::vec3 travelled{0};       // in the last step
  std::uint32_t epoch = 0;
  bool reportedBadPose = false;
};

// A pair of colliders that touched in the last step, keyed by their ids (lower first).
struct PairState {
  Ref<Collider> a;
  Ref<Collider> b;
  bool trigger = false;
  std::vector<ContactPoint> points;  // normals from b towards a
  glm::vec3 velocityA{0};
  glm::vec3 velocityB{0};
};
using PairKey = std::pair<std::uint64_t, std::uint64_t>;

struct PhysicsWorld::Impl : btOverlapFilterCallback {
  PhysicsWorld* owner = nullptr;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};

  std::map<std::uint64_t, std::unique_ptr<ColliderRecord>> colliders;  // by id: creation order
  std::uint64_t seenActivations = ~0ull;  // ActivationCount() when the dozing were last looked at
  std::map<std::uint64_t, std::unique_ptr<BodyRecord>> bodies;
  std::map<PairKey, PairState> pairs;
  // Entries of last step's pairs, kept with the room of their point lists for the next step's.
  std::vector<std::map<PairKey, PairState>::node_type> spareNodes;
  bool inStep = false;

  // What the last look saw, so that a query with nothing changed since costs next to nothing:
  // the run's pose change count, whether colliders or bodies came or went, and the colliders
  // whose fields are read at every look (new ones, those without a shape, those on a body).
  std::uint64_t seenPoseChanges = ~0ull;
  bool membersChanged = true;
  std::vector<ColliderRecord*> watched;
  std::size_t fieldLookCursor = 0;  // the first static collider whose fields the next step reads

  // The colliders in creation order, for the loops that run every step and query.
  const std::vector<ColliderRecord*>& Order() {
    if (orderDirty) {
      order.clear();
      for (auto& [id, record] : colliders) order.push_back(record.get());
      orderDirty = false;
    }
    return order;
  }
  std::vector<ColliderRecord*> order;
  bool orderDirty = true;

  const std::vector<BodyRecord*>& BodyOrder() {
    if (bodyOrderDirty) {
      bodyOrder.clear();
      for (auto& [id, body] : bodies) bodyOrder.push_back(body.get());
      bodyOrderDirty = false;
    }
    return bodyOrder;
  }
  std::vector<BodyRecord*> bodyOrder;
  bool bodyOrderDirty = true;

  Impl() {
    dynamics.setGravity(btVector3(0, 0, 0));  // gravity is part of our own velocity rule
    dynamics.setForceUpdateAllAabbs(false);
    // Pairs for moved proxies only, instead of the whole moving tree against the static one
    // every step: the static tree is large and still.
    broadphase.m_deferedcollide = true;
    dynamics.getPairCache()->setOverlapFilterCallback(this);
  }

  // --- who meets whom ---------------------------------------------------------------------------
  struct Side {
    ColliderRecord* collider = nullptr;  // own object
    BodyRecord* body = nullptr;          // the body this side moves with
    std::uint32_t layers = 0;
    bool trigger = false;
  };
  Side SideOf(const btCollisionObject* object) const {
    Side side;
    if (object->getUserIndex() == kColliderObject) {
      side.collider = static_cast<ColliderRecord*>(object->getUserPointer());
      side.body = side.collider->body;
      side.layers = 1u << (side.collider->collider->layer() & 31);
      side.trigger = side.collider->trigger();
    } else if (object->getUserIndex() == kBodyObject) {
      side.body = static_cast<BodyRecord*>(object->getUserPointer());
      side.layers = side.body->layerBits;
    }
    return side;
  }
  bool LayersMeet(std::uint32_t a, std::uint32_t b) const {
    for (int layer = 0; layer < 32; ++layer)
      if ((a >> layer) & 1u)
        if (owner->matrix_.Mask(layer) & b) return true;
    return false;
  }
  bool Meet(const Side& a, const Side& b) const {
    if (a.body && a.body == b.body) return false;
    if (!LayersMeet(a.layers, b.layers)) return false;
    const bool dynamicA = a.body && !a.body->kinematic;
    const bool dynamicB = b.body && !b.body->kinematic;
    if (a.trigger || b.trigger) return a.body || b.body;
    return dynamicA || dynamicB || (a.body && b.body);
  }
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    if (!o0->getUserIndex() || !o1->getUserIndex()) return true;  // a query's own object
    return Meet(SideOf(o0), SideOf(o1));
  }

  ColliderRecord* ColliderAt(const btCollisionObject* object, int childIndex) const {
    if (object->getUserIndex() == kColliderObject)
      return static_cast<ColliderRecord*>(object->getUserPointer());
    if (object->getUserIndex() == kBodyObject) {
      auto* body = static_cast<BodyRecord*>(object->getUserPointer());
      if (childIndex >= 0 && childIndex < static_cast<int>(body->children.size()))
        return body->children[childIndex];
    }
    return nullptr;
  }
};

}  // namespace engine
