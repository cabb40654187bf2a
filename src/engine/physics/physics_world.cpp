#include "engine/physics/physics_world.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <set>
#include <span>

#include "engine/physics/collider.h"
#include "engine/physics/collision_mesh.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/activations.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/log.h"

namespace engine {

namespace {

constexpr float kStep = Time::kTickSeconds;
// A solid pair counts as touching up to this gap, so that a resting crate does not flicker
// between enter and exit as the solver settles it.
constexpr float kTouchingGap = 0.01f;
// A body that moves further than this in one step is also swept, so that it cannot pass through
// a thin trigger (a race gate) between two steps.
constexpr float kSweepDistance = 0.5f;
constexpr float kFarthestQuery = 1e6f;
// Still colliders whose fields one step reads, in turn.
constexpr std::size_t kStaticFieldLooksPerStep = 32;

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

btVector3 ToBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
btTransform MakeTransform(glm::vec3 position, glm::quat rotation) {
  return btTransform(ToBt(rotation), ToBt(position));
}

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(glm::quat q) { return std::isfinite(q.x + q.y + q.z + q.w) && !std::isnan(q.w); }
// A drag below zero, or not a number, is no drag.
float NonNegative(float drag) { return drag > 0 ? drag : 0.0f; }

enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };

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

// --- the instance per world
// -----------------------------------------------------------------------

namespace {
std::unique_ptr<PhysicsWorld> gPhysics;
World* gPhysicsOwner = nullptr;
}  // namespace

PhysicsWorld* PhysicsWorld::TryGet() {
  if (!World::Exists()) return nullptr;
  if (gPhysics && gPhysicsOwner == &World::Get() && !gPhysics->worldAlive_.expired())
    return gPhysics.get();
  return nullptr;
}

PhysicsWorld& PhysicsWorld::Get() {
  if (PhysicsWorld* existing = TryGet()) return *existing;
  World& world = World::Get();
  gPhysics.reset();  // a world that is gone left it behind; its hooks went with it
  gPhysics = std::make_unique<PhysicsWorld>(world);
  gPhysicsOwner = &world;
  return *gPhysics;
}

PhysicsWorld::PhysicsWorld(World& world) : impl_(std::make_unique<Impl>()) {
  impl_->owner = this;
  const std::filesystem::path table = ContentFolder() / "data" / "physics.yaml";
  std::error_code missing;
  if (std::filesystem::exists(table, missing)) {
    try {
      matrix_.LoadFile(table);
    } catch (const std::runtime_error& e) {
      log::Error("physics: {}", e.what());
    }
  }
  auto alive = std::make_shared<int>(0);
  worldAlive_ = alive;
  world.AddPhaseHook(World::Phase::PhysicsSimulation, [this, alive] { Step(); });
}

PhysicsWorld::~PhysicsWorld() {
  // Bullet objects go before their shapes; the components may be gone already.
  for (auto& [id, body] : impl_->bodies)
    if (body->rigid) impl_->dynamics.removeRigidBody(body->rigid.get());
  for (auto& [id, collider] : impl_->colliders)
    if (collider->object) impl_->dynamics.removeCollisionObject(collider->object.get());
}

std::size_t PhysicsWorld::colliderCount() const { return impl_->colliders.size(); }
std::size_t PhysicsWorld::bodyCount() const { return impl_->bodies.size(); }

// --- shapes
// ---------------------------------------------------------------------------------------

namespace {

glm::vec3 AbsScale(const SceneObject& object) { return glm::abs(object.lossyScale()); }

std::unique_ptr<btCollisionShape> MakeShape(ColliderRecord& record) {
  const ColliderShape& spec = record.spec;
  const glm::vec3 scale = record.scale;
  switch (spec.kind) {
    case ColliderShape::Kind::Box: {
      glm::vec3 half = glm::max(glm::abs(spec.size) * scale * 0.5f, glm::vec3(1e-4f));
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      box->setMargin(std::min(0.04f, std::min(half.x, std::min(half.y, half.z)) * 0.1f));
      return box;
    }
    case ColliderShape::Kind::Sphere: {
      float s = std::max(scale.x, std::max(scale.y, scale.z));
      return std::make_unique<btSphereShape>(std::max(std::abs(spec.radius) * s, 1e-4f));
    }
    case ColliderShape::Kind::Capsule: {
      const int axis = std::clamp(spec.axis, 0, 2);
      const float along = scale[axis];
      const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
      const float radius = std::max(std::abs(spec.radius) * across, 1e-4f);
      const float cylinder = std::max(std::abs(spec.height) * along - 2 * radius, 0.0f);
      if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
      if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
      return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
    case ColliderShape::Kind::Mesh: {
      if (!spec.mesh || spec.mesh->indices.size() < 3) return nullptr;
      record.triangles = std::make_unique<btTriangleMesh>();
      const auto& v = spec.mesh->vertices;
      const auto& idx = spec.mesh->indices;
      for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        if (idx[i] >= v.size() || idx[i + 1] >= v.size() || idx[i + 2] >= v.size()) continue;
        record.triangles->addTriangle(ToBt((v[idx[i]] - spec.center) * scale),
                                      ToBt((v[idx[i + 1]] - spec.center) * scale),
                                      ToBt((v[idx[i + 2]] - spec.center) * scale));
      }
      if (record.triangles->getNumTriangles() == 0) return nullptr;
      return std::make_unique<btBvhTriangleMeshShape>(record.triangles.get(), true);
    }
  }
  return nullptr;
}

// The collider's frame without scale: its centre (scaled by the object) and its rotation.
btTransform ColliderTransform(const Collider& collider, const ColliderShape& spec) {
  const SceneObject& object = collider.object();
  return MakeTransform(object.TransformPoint(spec.center), object.rotation());
}

btTransform BodyTransform(const RigidBody& body) {
  return MakeTransform(body.object().position(), body.object().rotation());
}

}  // namespace

// --- registration
// ---------------------------------------------------------------------------------

void PhysicsWorld::Register(Collider& collider) {
  if (collider.entry_) return;
  auto record = std::make_unique<ColliderRecord>();
  record->collider = &collider;
  record->id = Ref<Collider>(collider).id();
  ColliderRecord* raw = record.get();
  collider.entry_ = raw;
  impl_->colliders.emplace(raw->id, std::move(record));
  impl_->orderDirty = true;
  impl_->membersChanged = true;
  // The body, if any, takes it as a child at its next rebuild; until then it stands alone so
  // that queries see it at once.
  if (RigidBody* body = collider.attachedRigidBody(); body && body->entry_) {
    auto* bodyRecord = static_cast<BodyRecord*>(body->entry_);
    raw->body = bodyRecord;
    bodyRecord->rebuild = true;
  }
  raw->poseVersion = ~0u;
  SyncFromScene(false);
}

namespace {

void RemoveOwnObject(btDiscreteDynamicsWorld& dynamics, ColliderRecord& record) {
  if (!record.object) return;
  dynamics.removeCollisionObject(record.object.get());
  record.object.reset();
}

}  // namespace

void PhysicsWorld::Unregister(Collider& collider) {
  auto* record = static_cast<ColliderRecord*>(collider.entry_);
  if (!record) return;
  collider.entry_ = nullptr;
  // A body inside a trigger stays inside while another of its solid colliders is there: its pair
  // goes on, spoken for by that one, and the next step finds it still touching or lets it leave.
  ColliderRecord* heir = nullptr;
  if (record->body)
    for (ColliderRecord* other : record->body->children)
      if (other != record && !other->trigger() && (!heir || other->id < heir->id)) heir = other;
  for (auto& [key, pair] : impl_->pairs) {
    if (!heir || (key.first != record->body->id && key.second != record->body->id)) continue;
    if (pair.a.Peek() == &collider) pair.a = Ref<Collider>(heir->collider);
    if (pair.b.Peek() == &collider) pair.b = Ref<Collider>(heir->collider);
  }
  std::erase_if(impl_->pairs, [&](const auto& pair) {
    return pair.first.first == record->id || pair.first.second == record->id ||
           pair.second.a.Peek() == &collider || pair.second.b.Peek() == &collider;
  });
  RemoveOwnObject(impl_->dynamics, *record);
  if (record->body) {
    record->body->rebuild = true;
    std::erase(record->body->children, record);
    if (record->child >= 0) {
      // The compound still points at this shape: take the body out until its rebuild.
      if (record->body->rigid) impl_->dynamics.removeRigidBody(record->body->rigid.get());
      record->body->rigid.reset();
      record->body->compound.reset();
      for (ColliderRecord* other : record->body->children) other->child = -1;
    }
  }
  impl_->colliders.erase(record->id);
  impl_->orderDirty = true;
  impl_->membersChanged = true;
}

void PhysicsWorld::Register(RigidBody& body) {
  if (body.entry_) return;
  auto record = std::make_unique<BodyRecord>();
  record->body = &body;
  record->id = Ref<RigidBody>(body).id();
  BodyRecord* raw = record.get();
  body.entry_ = raw;
  raw->stepStart = raw->sweepFrom = body.object().position();
  raw->epoch = body.object().poseEpoch();
  impl_->bodies.emplace(raw->id, std::move(record));
  impl_->bodyOrderDirty = true;
  impl_->membersChanged = true;
  // Colliders below it that were static (or belonged to a body above) now move with it.
  for (Collider* collider : body.object().GetComponentsInChildren<Collider>(true)) {
    auto* colliderRecord = static_cast<ColliderRecord*>(collider->entry_);
    if (!colliderRecord || collider->attachedRigidBody() != &body) continue;
    if (colliderRecord->body) {
      Unregister(*collider);
      Register(*collider);
    } else {
      colliderRecord->body = raw;
    }
  }
  raw->rebuild = true;
  SyncFromScene(false);
}

void PhysicsWorld::Unregister(RigidBody& body) {
  auto* record = static_cast<BodyRecord*>(body.entry_);
  if (!record) return;
  body.entry_ = nullptr;
  if (record->rigid) impl_->dynamics.removeRigidBody(record->rigid.get());
  record->rigid.reset();
  record->compound.reset();
  std::vector<Collider*> orphans;
  for (auto& [id, collider] : impl_->colliders)
    if (collider->body == record) orphans.push_back(collider->collider);
  for (Collider* orphan : orphans) {
    // Re-registering finds the next body above, or none.
    std::erase_if(impl_->pairs, [&](const auto& pair) {
      auto* r = static_cast<ColliderRecord*>(orphan->entry_);
      return pair.first.first == r->id || pair.first.second == r->id;
    });
    auto* r = static_cast<ColliderRecord*>(orphan->entry_);
    RemoveOwnObject(impl_->dynamics, *r);
    r->body = nullptr;
    r->child = -1;
    r->poseVersion = ~0u;
  }
  // A trigger pair that the body stands for ends with it: back inside, it enters anew.
  std::erase_if(impl_->pairs, [&](const auto& pair) {
    return pair.first.first == record->id || pair.first.second == record->id;
  });
  impl_->bodies.erase(record->id);
  impl_->bodyOrderDirty = true;
  impl_->membersChanged = true;
  for (Collider* orphan : orphans) {
    Unregister(*orphan);
    Register(*orphan);
  }
}

// --- keeping Bullet up to date
// --------------------------------------------------------------------

namespace {

void AddOwnObject(PhysicsWorld::Impl& impl, ColliderRecord& record) {
  record.object = std::make_unique<btCollisionObject>();
  btCollisionObject& object = *record.object;
  object.setCollisionShape(record.shape.get());
  object.setUserPointer(&record);
  object.setUserIndex(kColliderObject);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (record.body) flags = btCollisionObject::CF_KINEMATIC_OBJECT;
  if (record.trigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object.setCollisionFlags(flags);
  object.setWorldTransform(ColliderTransform(*record.collider, record.spec));
  // Static colliders sleep: they are never updated or paired with one another, so that they cost
  // nothing per step. Anything carried by a body stays awake.
  object.forceActivationState(record.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  impl.dynamics.addCollisionObject(&object, btBroadphaseProxy::DefaultFilter,
                                   btBroadphaseProxy::AllFilter);
}

// `moved`: the object's pose changed, so its scale may have too.
bool ShapeChanged(ColliderRecord& record, bool moved = true) {
  ColliderShape spec = record.collider->shape();
  glm::vec3 scale = moved || !record.shape ? AbsScale(record.collider->object()) : record.scale;
  // A scale read back from a turned object wobbles in its last bits; only a real change counts.
  const bool sameScale = glm::all(glm::lessThanEqual(glm::abs(scale - record.scale),
                                                     glm::max(record.scale, glm::vec3(1)) * 1e-4f));
  if (record.shape && spec == record.spec && sameScale) return false;
  record.spec = std::move(spec);
  record.scale = scale;
  return true;
}

}  // namespace

void PhysicsWorld::Doze(Collider& collider) {
  Unregister(collider);
  dozingColliders_.emplace_back(collider);
}

void PhysicsWorld::Doze(RigidBody& body) {
  Unregister(body);
  dozingBodies_.emplace_back(body);
}

void PhysicsWorld::WakeDozing() {
  if (dozingBodies_.empty() && dozingColliders_.empty()) return;
  // Nothing can have woken while nothing was marked active or enabled since the last look. Every
  // collider registered asks, and the pools of a busy level hold hundreds of dozing objects.
  if (impl_->seenActivations == ActivationCount()) return;
  impl_->seenActivations = ActivationCount();
  // Bodies first, so that waking colliders find theirs. Registering looks here again, so the
  // lists are taken out while they are gone through.
  std::vector<Ref<RigidBody>> bodies;
  std::vector<Ref<RigidBody>> stillBodies;
  const LentList<Ref<RigidBody>> lentBodies(bodies);
  const LentList<Ref<RigidBody>> lentStillBodies(stillBodies);
  bodies.swap(dozingBodies_);
  for (const Ref<RigidBody>& ref : bodies)
    if (RigidBody* body = ref.TryGet()) {
      if (body->enabled() && body->object().active())
        Register(*body);
      else if (!body->entry_)
        stillBodies.push_back(ref);
    }
  std::vector<Ref<Collider>> colliders;
  std::vector<Ref<Collider>> stillColliders;
  const LentList<Ref<Collider>> lentColliders(colliders);
  const LentList<Ref<Collider>> lentStillColliders(stillColliders);
  colliders.swap(dozingColliders_);
  for (const Ref<Collider>& ref : colliders)
    if (Collider* collider = ref.TryGet()) {
      if (collider->enabled() && collider->object().active())
        Register(*collider);
      else if (!collider->entry_)
        stillColliders.push_back(ref);
    }
  dozingBodies_.insert(dozingBodies_.end(), stillBodies.begin(), stillBodies.end());
  dozingColliders_.insert(dozingColliders_.end(), stillColliders.begin(), stillColliders.end());
}

bool PhysicsWorld::UnchangedSinceLastLook() {
  Impl& impl = *impl_;
  if (impl.membersChanged || SceneObject::poseChangeCount() != impl.seenPoseChanges) return false;
  for (BodyRecord* body : impl.BodyOrder()) {
    const RigidBody& rb = *body->body;
    if (body->rebuild || rb.isKinematic != body->kinematic || rb.mass != body->mass) return false;
  }
  for (ColliderRecord* record : impl.watched)
    if (!record->shape || !(record->collider->shape() == record->spec)) return false;
  return true;
}

void PhysicsWorld::SyncFromScene(bool full) {
  Impl& impl = *impl_;
  WakeDozing();
  if (!full && UnchangedSinceLastLook()) return;
  for (BodyRecord* body : impl.BodyOrder()) {
    RigidBody& rb = *body->body;
    if (rb.isKinematic != body->kinematic || rb.mass != body->mass) body->rebuild = true;
    if (!body->rebuild) continue;
    body->rebuild = false;
    if (body->rigid) impl.dynamics.removeRigidBody(body->rigid.get());
    body->rigid.reset();
    body->compound.reset();
    body->kinematic = rb.isKinematic;
    body->mass = rb.mass > 0 && std::isfinite(rb.mass) ? rb.mass : 1.0f;
    body->children.clear();
    body->layerBits = 0;
    for (auto& [cid, collider] : impl.colliders) {
      if (collider->body != body) continue;
      RemoveOwnObject(impl.dynamics, *collider);
      collider->child = -1;
      collider->poseVersion = ~0u;
      if (collider->trigger() || !collider->convex()) continue;
      body->children.push_back(collider.get());
      body->layerBits |= 1u << (collider->collider->layer() & 31);
    }
    body->poseVersion = ~0u;
    glm::vec3 inertia(body->mass / 6.0f);  // a unit cube's, for a body with no solid shape
    if (!body->children.empty()) {
      body->compound = std::make_unique<btCompoundShape>(false);
      const btTransform bodyPose = BodyTransform(rb);
      for (ColliderRecord* child : body->children) {
        ShapeChanged(*child);
        child->shape = MakeShape(*child);
        child->relative = bodyPose.inverse() * ColliderTransform(*child->collider, child->spec);
        child->child = body->compound->getNumChildShapes();
        body->compound->addChildShape(child->relative, child->shape.get());
        child->poseVersion = child->collider->object().poseVersion();
        child->poseEpoch = child->collider->object().poseEpoch();
      }
      btVector3 localInertia(0, 0, 0);
      if (!body->kinematic) body->compound->calculateLocalInertia(body->mass, localInertia);
      const float mass = body->kinematic ? 0.0f : body->mass;
      btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, body->compound.get(),
                                                    localInertia);
      info.m_startWorldTransform = bodyPose;
      info.m_friction = 0.5f;
      body->rigid = std::make_unique<btRigidBody>(info);
      body->rigid->setUserPointer(body);
      body->rigid->setUserIndex(kBodyObject);
      body->rigid->setDamping(0, 0);
      body->rigid->setSleepingThresholds(0, 0);
      // Spin follows our own rule alone; Bullet's gyroscopic term would add to it, and costs a
      // solve per body each step.
      body->rigid->setFlags(body->rigid->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
      body->rigid->forceActivationState(DISABLE_DEACTIVATION);
      if (body->kinematic)
        body->rigid->setCollisionFlags(body->rigid->getCollisionFlags() |
                                       btCollisionObject::CF_KINEMATIC_OBJECT);
      impl.dynamics.addRigidBody(body->rigid.get(), btBroadphaseProxy::DefaultFilter,
                                 btBroadphaseProxy::AllFilter);
      body->rigid->setGravity(btVector3(0, 0, 0));
      if (localInertia.length2() > 0) inertia = ToGlm(localInertia);
      body->poseVersion = rb.object().poseVersion();
    }
    body->inverseInertia = glm::vec3(1.0f) / glm::max(inertia, glm::vec3(1e-6f));
  }

  // Bodies follow what was written to their objects.
  for (BodyRecord* body : impl.BodyOrder()) {
    SceneObject& object = body->body->object();
    const std::uint32_t version = object.poseVersion();
    if (version == body->poseVersion) continue;
    body->poseVersion = version;
    if (!Finite(object.position()) || !Finite(object.rotation())) {
      if (!body->reportedBadPose)
        log::Error("physics: the pose of '{}' is not a number; its body stays where it was",
                   object.Path());
      body->reportedBadPose = true;
      continue;
    }
    body->reportedBadPose = false;
    if (!body->rigid) continue;
    body->rigid->setWorldTransform(BodyTransform(*body->body));
    body->rigid->setInterpolationWorldTransform(body->rigid->getWorldTransform());
    impl.dynamics.updateSingleAabb(body->rigid.get());
  }

  // Colliders follow their objects' poses and fields. A static collider's fields are looked at
  // while it is new (its first step catches a size written after it came) and when it moves;
  // beyond that each step looks at a few in turn, so that hundreds of still colliders cost next
  // to nothing per step and a size written to one later is still taken within a few steps.
  std::vector<Collider*> moved;
  const std::vector<ColliderRecord*>& order = impl.Order();
  const std::size_t count = order.size();
  const std::size_t turnFrom = count ? impl.fieldLookCursor % count : 0;
  for (std::size_t i = 0; i < count; ++i) {
    ColliderRecord* record = order[i];
    SceneObject& object = record->collider->object();
    const std::uint32_t version = object.poseVersion();
    // A collider that has changed parents may belong to another body now: it comes back anew.
    if (version != record->poseVersion && record->poseEpoch != ~0u &&
        object.poseEpoch() != record->poseEpoch) {
      RigidBody* body = record->collider->attachedRigidBody();
      if ((body ? static_cast<BodyRecord*>(body->entry_) : nullptr) != record->body) {
        moved.push_back(record->collider);
        continue;
      }
    }
    const bool inTurn = full && (i + count - turnFrom) % count < kStaticFieldLooksPerStep;
    const bool look =
        inTurn || record->fresh || record->body || !record->shape || version != record->poseVersion;
    if (full) record->fresh = false;
    const bool shapeChanged = look && ShapeChanged(*record, version != record->poseVersion);
    if (version == record->poseVersion && !shapeChanged) continue;
    record->poseVersion = version;
    record->poseEpoch = object.poseEpoch();
    if (!Finite(object.position()) || !Finite(object.rotation()) || !Finite(object.lossyScale())) {
      if (!record->reportedBadPose)
        log::Error("physics: the pose of '{}' is not a number; its collider stays where it was",
                   object.Path());
      record->reportedBadPose = true;
      continue;
    }
    record->reportedBadPose = false;
    if (record->child >= 0 && record->body && record->body->compound) {
      BodyRecord& body = *record->body;
      if (shapeChanged) {
        body.rebuild = true;  // a new shape changes the compound and its inertia
        continue;
      }
      // On the body's own object it moves only with the body: its place in the compound holds.
      if (&object == &body.body->object()) continue;
      btTransform relative =
          BodyTransform(*body.body).inverse() * ColliderTransform(*record->collider, record->spec);
      if (!(relative == record->relative)) {
        record->relative = relative;
        body.compound->updateChildTransform(record->child, relative, true);
        impl.dynamics.updateSingleAabb(body.rigid.get());
      }
      continue;
    }
    if (record->body && !record->trigger() && record->convex() && record->body->rigid == nullptr &&
        !record->body->rebuild) {
      record->body->rebuild = true;  // a solid collider joins a body that had none
    }
    if (shapeChanged || !record->object) {
      RemoveOwnObject(impl.dynamics, *record);
      record->shape = MakeShape(*record);
      if (!record->shape) continue;
      AddOwnObject(impl, *record);
    } else {
      record->object->setWorldTransform(ColliderTransform(*record->collider, record->spec));
      impl.dynamics.updateSingleAabb(record->object.get());
    }
  }
  if (full) impl.fieldLookCursor = turnFrom + kStaticFieldLooksPerStep;
  for (Collider* collider : moved) {
    Unregister(*collider);
    Register(*collider);
  }
  // A collider that joined a body above asks for a rebuild; do it now so queries see it.
  for (BodyRecord* body : impl.BodyOrder())
    if (body->rebuild) return SyncFromScene(full);

  impl.watched.clear();
  for (ColliderRecord* record : impl.Order())
    if (record->fresh || record->body || !record->shape) impl.watched.push_back(record);
  impl.membersChanged = false;
  impl.seenPoseChanges = SceneObject::poseChangeCount();
}

// --- the step
// -------------------------------------------------------------------------------------

namespace {

glm::vec3 FreezeMask(const RigidBody& body, bool rotation) {
  if (rotation)
    return {body.freezeRotationX ? 0.f : 1.f, body.freezeRotationY ? 0.f : 1.f,
            body.freezeRotationZ ? 0.f : 1.f};
  return {body.freezePositionX ? 0.f : 1.f, body.freezePositionY ? 0.f : 1.f,
          body.freezePositionZ ? 0.f : 1.f};
}

glm::quat Integrate(glm::quat rotation, glm::vec3 angularVelocity, float dt) {
  const float angle = glm::length(angularVelocity) * dt;
  if (angle < 1e-9f) return rotation;
  return glm::normalize(glm::angleAxis(angle, glm::normalize(angularVelocity)) * rotation);
}

glm::vec3 WorldInverseInertiaTimes(const BodyRecord& body, glm::quat rotation, glm::vec3 torque) {
  if (body.rigid) return ToGlm(body.rigid->getInvInertiaTensorWorld() * ToBt(torque));
  const glm::vec3 local = glm::inverse(rotation) * torque;
  return rotation * (local * body.inverseInertia);
}

}  // namespace

void PhysicsWorld::Step() {
  Impl& impl = *impl_;
  impl.inStep = true;
  SyncFromScene();

  // Our velocity rule, then Bullet moves the bodies and resolves contacts.
  for (BodyRecord* body : impl.BodyOrder()) {
    RigidBody& rb = *body->body;
    SceneObject& object = rb.object();
    if (rb.movePosition_ || rb.moveRotation_) {
      glm::vec3 position = rb.movePosition_.value_or(object.position());
      glm::quat rotation = rb.moveRotation_.value_or(object.rotation());
      rb.movePosition_.reset();
      rb.moveRotation_.reset();
      object.SetPositionAndRotation(position, rotation);
      body->poseVersion = object.poseVersion();
      if (body->rigid) {
        body->rigid->setWorldTransform(BodyTransform(rb));
        impl.dynamics.updateSingleAabb(body->rigid.get());
      }
    }
    const glm::vec3 previous = body->stepStart;
    const bool jumped = object.poseEpoch() != body->epoch;
    body->epoch = object.poseEpoch();
    body->stepStart = object.position();
    body->sweepFrom = body->stepStart;
    if (body->kinematic) {
      // A kinematic body moved between steps: that is its motion, for its velocity and for the
      // sweep that keeps it from jumping a gate; a teleport is neither.
      rb.force_ = rb.torque_ = rb.acceleration_ = rb.angularAcceleration_ = glm::vec3(0);
      const glm::vec3 moved = jumped ? glm::vec3(0) : body->stepStart - previous;
      if (Finite(moved)) {
        rb.velocity_ = moved / kStep;
        body->sweepFrom = body->stepStart - moved;
      }
      continue;
    }
    const glm::vec3 gravity = rb.useGravity ? this->gravity : glm::vec3(0);
    glm::vec3 v = rb.velocity_ + (rb.force_ / body->mass + rb.acceleration_ + gravity) * kStep;
    v /= 1.0f + NonNegative(rb.drag) * kStep;
    glm::vec3 alpha =
        WorldInverseInertiaTimes(*body, object.rotation(), rb.torque_) + rb.angularAcceleration_;
    glm::vec3 w =
        (rb.angularVelocity_ + alpha * kStep) / (1.0f + NonNegative(rb.angularDrag) * kStep);
    const float spin = glm::length(w);
    if (spin > rb.maxAngularVelocity && spin > 0) w *= std::max(rb.maxAngularVelocity, 0.0f) / spin;
    rb.velocity_ = v * FreezeMask(rb, false);
    rb.angularVelocity_ = w * FreezeMask(rb, true);
    rb.force_ = rb.torque_ = rb.acceleration_ = rb.angularAcceleration_ = glm::vec3(0);
    if (body->rigid) {
      btRigidBody& rigid = *body->rigid;
      rigid.setLinearFactor(ToBt(FreezeMask(rb, false)));
      rigid.setAngularFactor(ToBt(FreezeMask(rb, true)));
      rigid.setLinearVelocity(ToBt(rb.velocity_));
      rigid.setAngularVelocity(ToBt(rb.angularVelocity_));
      rigid.clearForces();
      if (rb.collisionDetection == CollisionDetection::Continuous) {
        btVector3 center;
        btScalar radius;
        body->compound->getBoundingSphere(center, radius);
        rigid.setCcdMotionThreshold(radius * 0.5f);
        rigid.setCcdSweptSphereRadius(radius * 0.5f);
      } else {
        rigid.setCcdMotionThreshold(0);
      }
    }
  }

  impl.dynamics.stepSimulation(kStep, 0, kStep);

  // Poses and velocities back to the scene.
  for (BodyRecord* body : impl.BodyOrder()) {
    if (body->kinematic) continue;
    RigidBody& rb = *body->body;
    SceneObject& object = rb.object();
    glm::vec3 position;
    glm::quat rotation;
    if (body->rigid) {
      const btTransform& pose = body->rigid->getWorldTransform();
      position = ToGlm(pose.getOrigin());
      rotation = glm::normalize(ToGlm(pose.getRotation()));
      rb.velocity_ = ToGlm(body->rigid->getLinearVelocity()) * FreezeMask(rb, false);
      rb.angularVelocity_ = ToGlm(body->rigid->getAngularVelocity()) * FreezeMask(rb, true);
    } else {
      position = object.position() + rb.velocity_ * kStep;
      rotation = Integrate(object.rotation(), rb.angularVelocity_, kStep);
    }
    if (!Finite(position) || !Finite(rotation)) continue;
    object.SetPositionAndRotation(position, rotation);
    body->poseVersion = object.poseVersion();
  }
  // Colliders carried by the bodies that just moved take their new poses at the next look (a
  // query or the next step); the events below come from this step's contacts.
  impl.inStep = false;
  DeliverEvents();
}

}  // namespace engine

// --- contacts and triggers
// ------------------------------------------------------------------------

namespace engine {

namespace {

// A trigger meets a body once, however many of the body's solid colliders touch it: one pass of
// a helicopter through a gate is one enter. Such a pair is keyed by the trigger and the body,
// and speaks for the body through its lowest collider in touch. Every other pair is keyed by its
// two colliders.
std::uint64_t UnitOf(const ColliderRecord& self, const ColliderRecord& other) {
  if (other.trigger() && !self.trigger() && self.body) return self.body->id;
  return self.id;
}

PairKey KeyOf(const ColliderRecord& a, const ColliderRecord& b) {
  const std::uint64_t unitA = UnitOf(a, b);
  const std::uint64_t unitB = UnitOf(b, a);
  return unitA < unitB ? PairKey(unitA, unitB) : PairKey(unitB, unitA);
}

glm::vec3 VelocityOf(const ColliderRecord& record) {
  return record.body ? record.body->body->velocity() : glm::vec3(0);
}

PairState& PairFor(std::map<PairKey, PairState>& out,
                   std::vector<std::map<PairKey, PairState>::node_type>& spare, ColliderRecord& a,
                   ColliderRecord& b) {
  const PairKey key = KeyOf(a, b);
  auto it = out.find(key);
  const bool added = it == out.end();
  if (added && !spare.empty()) {
    auto node = std::move(spare.back());
    spare.pop_back();
    node.key() = key;
    node.mapped().points.clear();
    it = out.insert(std::move(node)).position;
  } else if (added) {
    it = out.try_emplace(key).first;
  }
  PairState& state = it->second;
  const bool aIsLow = UnitOf(a, b) == key.first;
  ColliderRecord& low = aIsLow ? a : b;
  ColliderRecord& high = aIsLow ? b : a;
  if (added) {
    state.a = Ref<Collider>(low.collider);
    state.b = Ref<Collider>(high.collider);
    state.trigger = a.trigger() || b.trigger();
    state.velocityA = VelocityOf(low);
    state.velocityB = VelocityOf(high);
  } else {
    // The body's lowest collider in touch speaks for it, whatever order Bullet lists them in.
    if (low.id < state.a.id()) state.a = Ref<Collider>(low.collider);
    if (high.id < state.b.id()) state.b = Ref<Collider>(high.collider);
  }
  return state;
}

// Collects every trigger that a convex shape passes on its way from one pose to another.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
  const PhysicsWorld::Impl* impl = nullptr;
  PhysicsWorld::Impl::Side self;
  std::vector<std::pair<const btCollisionObject*, int>> hits;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!object->getUserIndex()) return false;
    PhysicsWorld::Impl::Side other = impl->SideOf(object);
    if (!self.trigger && other.collider == nullptr) return false;  // solid against a compound
    if (!self.trigger && !other.trigger) return false;             // solid pairs are the solver's
    return impl->Meet(self, other);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    hits.emplace_back(result.m_hitCollisionObject, child);
    return m_closestHitFraction;  // keep collecting
  }
};

void Call(Component& component, const char* handler, const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    log::Error("{}: {} threw: {}", component.DebugName(), handler, e.what());
  } catch (...) {
    log::Error("{}: {} threw something that is not an exception", component.DebugName(), handler);
  }
}

enum class EventKind { Enter, Stay, Exit };

// An event waiting to be delivered. Its pair holds no points: they are in the step's one list of
// points, from `firstPoint` on.
struct PendingEvent {
  EventKind kind;
  PairState pair;
  std::size_t firstPoint = 0;
  std::size_t pointCount = 0;
};

// The components that hear about a collider: its object's, then its body's when that is another.
void Receivers(Collider& collider, std::vector<Ref<Component>>& out) {
  for (Component* component : collider.object().components()) out.emplace_back(component);
  if (RigidBody* body = collider.attachedRigidBody(); body && &body->object() != &collider.object())
    for (Component* component : body->object().components()) out.emplace_back(component);
}

bool Registered(const Ref<Collider>& collider) {
  Collider* c = collider.TryGet();
  return c && c->isActiveAndEnabled();
}

void Tell(EventKind kind, const PairState& pair, std::span<const ContactPoint> points, bool toA) {
  const Ref<Collider>& self = toA ? pair.a : pair.b;
  const Ref<Collider>& other = toA ? pair.b : pair.a;
  if (!Registered(self) || !Registered(other)) return;
  Contact contact;
  const LentList<ContactPoint> lentPoints(contact.points);
  if (!pair.trigger) {
    contact.thisCollider = self;
    contact.collider = other;
    contact.body = Ref<RigidBody>(other->attachedRigidBody());
    contact.points.assign(points.begin(), points.end());
    if (!toA)
      for (ContactPoint& point : contact.points) point.normal = -point.normal;
    contact.relativeVelocity =
        toA ? pair.velocityB - pair.velocityA : pair.velocityA - pair.velocityB;
  }
  std::vector<Ref<Component>> receivers;
  const LentList<Ref<Component>> lentReceivers(receivers);
  Receivers(*self, receivers);
  for (const Ref<Component>& receiver : receivers) {
    Component* component = receiver.TryGet();
    if (!component || !component->isActiveAndEnabled()) continue;
    if (!Registered(self) || !Registered(other)) return;  // a handler switched one off
    Collider& otherCollider = *other;
    if (pair.trigger) {
      switch (kind) {
        case EventKind::Enter:
          Call(*component, "OnTriggerEnter",
               [&] { ComponentAccess::TriggerEnter(*component, otherCollider); });
          break;
        case EventKind::Stay:
          Call(*component, "OnTriggerStay",
               [&] { ComponentAccess::TriggerStay(*component, otherCollider); });
          break;
        case EventKind::Exit:
          Call(*component, "OnTriggerExit",
               [&] { ComponentAccess::TriggerExit(*component, otherCollider); });
          break;
      }
    } else {
      switch (kind) {
        case EventKind::Enter:
          Call(*component, "OnContactEnter",
               [&] { ComponentAccess::ContactEnter(*component, contact); });
          break;
        case EventKind::Stay:
          Call(*component, "OnContactStay",
               [&] { ComponentAccess::ContactStay(*component, contact); });
          break;
        case EventKind::Exit:
          Call(*component, "OnContactExit",
               [&] { ComponentAccess::ContactExit(*component, contact); });
          break;
      }
    }
  }
}

}  // namespace

void PhysicsWorld::CollectTouching(std::map<PairKey, PairState>& out) {
  Impl& impl = *impl_;
  const int manifolds = impl.dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* manifold = impl.dispatcher.getManifoldByIndexInternal(i);
    const btCollisionObject* o0 = manifold->getBody0();
    const btCollisionObject* o1 = manifold->getBody1();
    if (!o0->getUserIndex() || !o1->getUserIndex()) continue;
    for (int j = 0; j < manifold->getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold->getContactPoint(j);
      ColliderRecord* c0 = impl.ColliderAt(o0, point.m_index0);
      ColliderRecord* c1 = impl.ColliderAt(o1, point.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      if (c0->body && c0->body == c1->body) continue;
      const bool trigger = c0->trigger() || c1->trigger();
      if (point.getDistance() > (trigger ? 0.0f : kTouchingGap)) continue;
      if (!matrix_.Interacts(c0->collider->layer(), c1->collider->layer())) continue;
      PairState& state = PairFor(out, impl.spareNodes, *c0, *c1);
      if (trigger) continue;
      // Bullet's normal points from the second object towards the first.
      glm::vec3 normal = ToGlm(point.m_normalWorldOnB);
      if (state.a.Peek() != c0->collider) normal = -normal;
      const glm::vec3 middle =
          (ToGlm(point.getPositionWorldOnA()) + ToGlm(point.getPositionWorldOnB())) * 0.5f;
      state.points.push_back(ContactPoint{middle, normal, point.getDistance()});
    }
  }
}

void PhysicsWorld::CollectSwept(std::map<PairKey, PairState>& out) {
  Impl& impl = *impl_;
  bool anyFast = false;
  for (BodyRecord* body : impl.BodyOrder()) {
    body->travelled = body->body->object().position() - body->sweepFrom;
    anyFast |= glm::length(body->travelled) > kSweepDistance;
  }
  if (!anyFast) return;
  for (ColliderRecord* record : impl.Order()) {
    BodyRecord* body = record->body;
    if (!body || !record->convex() || !record->shape) continue;
    const glm::vec3 travelled = body->travelled;
    // Only a collider that moved further than its own thickness can have jumped something.
    const glm::vec3 extents = record->collider->bounds().extents;
    const float thinnest = std::min(extents.x, std::min(extents.y, extents.z));
    if (glm::length(travelled) <= std::max(kSweepDistance, thinnest)) continue;
    {
      const btTransform to = ColliderTransform(*record->collider, record->spec);
      btTransform from = to;
      from.setOrigin(to.getOrigin() - ToBt(travelled));
      SweepCollector sweep;
      sweep.impl = &impl;
      sweep.self.collider = record;
      sweep.self.body = body;
      sweep.self.layers = 1u << (record->collider->layer() & 31);
      sweep.self.trigger = record->trigger();
      impl.dynamics.convexSweepTest(static_cast<btConvexShape*>(record->shape.get()), from, to,
                                    sweep);
      for (auto [object, child] : sweep.hits) {
        ColliderRecord* other = impl.ColliderAt(object, child);
        if (!other || other == record) continue;
        if (!matrix_.Interacts(record->collider->layer(), other->collider->layer())) continue;
        PairFor(out, impl.spareNodes, *record, *other);
      }
    }
  }
}

void PhysicsWorld::DeliverEvents() {
  std::map<PairKey, PairState> now;
  CollectTouching(now);
  CollectSwept(now);

  std::vector<PendingEvent> events;
  std::vector<ContactPoint> points;
  const LentList<PendingEvent> lentEvents(events);
  const LentList<ContactPoint> lentPoints(points);
  // The pair is copied without its points, which go to the one list, so that no copy allocates.
  const auto add = [&](EventKind kind, PairState& pair, bool withPoints) {
    std::vector<ContactPoint> pairPoints;
    pairPoints.swap(pair.points);
    events.push_back({kind, pair, points.size(), withPoints ? pairPoints.size() : 0});
    if (withPoints) points.insert(points.end(), pairPoints.begin(), pairPoints.end());
    pairPoints.swap(pair.points);
  };
  auto before = impl_->pairs.begin();
  auto after = now.begin();
  while (before != impl_->pairs.end() || after != now.end()) {
    if (after == now.end() || (before != impl_->pairs.end() && before->first < after->first)) {
      add(EventKind::Exit, before->second, false);
      ++before;
    } else if (before == impl_->pairs.end() || after->first < before->first) {
      add(EventKind::Enter, after->second, true);
      ++after;
    } else {
      add(EventKind::Stay, after->second, true);
      ++before;
      ++after;
    }
  }
  impl_->pairs.swap(now);
  // Last step's entries are kept for the next step, holding on to no collider meanwhile.
  while (!now.empty()) {
    auto node = now.extract(now.begin());
    node.mapped().a = nullptr;
    node.mapped().b = nullptr;
    impl_->spareNodes.push_back(std::move(node));
  }

  // Handlers may switch off, move or destroy anything; each call checks both sides again, and a
  // pair that was switched off in the meantime has left `pairs` and gets no exit later.
  for (const PendingEvent& event : events) {
    const std::span<const ContactPoint> eventPoints(points.data() + event.firstPoint,
                                                    event.pointCount);
    Tell(event.kind, event.pair, eventPoints, true);
    Tell(event.kind, event.pair, eventPoints, false);
  }
}

}  // namespace engine

// --- queries
// --------------------------------------------------------------------------------------

namespace engine {

namespace {

struct QueryFilter {
  const PhysicsWorld::Impl* impl;
  std::uint32_t mask;
  QueryTriggers triggers;

  // Broad test on a Bullet object; a body's compound passes when any of its layers is wanted.
  bool Wants(const btCollisionObject* object) const {
    if (!object->getUserIndex()) return false;
    PhysicsWorld::Impl::Side side = impl->SideOf(object);
    if (!(side.layers & mask)) return false;
    return !(side.trigger && triggers == QueryTriggers::Ignore);
  }
  bool Wants(const ColliderRecord& record) const {
    if (!((1u << (record.collider->layer() & 31)) & mask)) return false;
    return !(record.trigger() && triggers == QueryTriggers::Ignore);
  }
};

struct RayCollector : btCollisionWorld::RayResultCallback {
  QueryFilter filter;
  struct Hit {
    const btCollisionObject* object;
    int child;
    float fraction;
    btVector3 normal;
  };
  std::vector<Hit> hits;

  explicit RayCollector(QueryFilter f) : filter(f) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.Wants(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                           bool normalInWorldSpace) override {
    btVector3 normal = result.m_hitNormalLocal;
    if (!normalInWorldSpace)
      normal = result.m_collisionObject->getWorldTransform().getBasis() * normal;
    int child = -1;
    if (result.m_localShapeInfo) child = result.m_localShapeInfo->m_triangleIndex;
    hits.push_back({result.m_collisionObject, child, result.m_hitFraction, normal});
    m_collisionObject = result.m_collisionObject;
    return m_closestHitFraction;  // keep every hit
  }
};

struct SphereSweepCollector : btCollisionWorld::ConvexResultCallback {
  QueryFilter filter;
  struct Hit {
    const btCollisionObject* object;
    int child;
    float fraction;
    btVector3 point;
    btVector3 normal;
  };
  std::vector<Hit> hits;

  explicit SphereSweepCollector(QueryFilter f) : filter(f) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.Wants(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                           bool normalInWorldSpace) override {
    btVector3 normal = result.m_hitNormalLocal;
    if (!normalInWorldSpace)
      normal = result.m_hitCollisionObject->getWorldTransform().getBasis() * normal;
    int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    hits.push_back(
        {result.m_hitCollisionObject, child, result.m_hitFraction, result.m_hitPointLocal, normal});
    return m_closestHitFraction;
  }
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  QueryFilter filter;
  const PhysicsWorld::Impl* impl;
  std::set<std::uint64_t> seen;
  std::vector<ColliderRecord*> found;

  OverlapCollector(QueryFilter f, const PhysicsWorld::Impl* i) : filter(f), impl(i) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.Wants(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int ia,
                           const btCollisionObjectWrapper* b, int, int ib) override {
    if (point.getDistance() > 0) return 0;
    const bool queryIsA = a->getCollisionObject()->getUserIndex() == 0;
    const btCollisionObject* other = queryIsA ? b->getCollisionObject() : a->getCollisionObject();
    ColliderRecord* record = impl->ColliderAt(other, queryIsA ? ib : ia);
    if (record && filter.Wants(*record) && seen.insert(record->id).second) found.push_back(record);
    return 0;
  }
};

RaycastHit MakeHit(ColliderRecord& record, glm::vec3 point, glm::vec3 normal, float distance) {
  RaycastHit hit;
  hit.point = point;
  hit.normal = glm::length(normal) > 0 ? glm::normalize(normal) : normal;
  hit.distance = distance;
  hit.collider = Ref<Collider>(record.collider);
  hit.body = Ref<RigidBody>(record.body ? record.body->body : nullptr);
  return hit;
}

void SortHits(std::vector<RaycastHit>& hits) {
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider.id() < b.collider.id();
  });
}

}  // namespace

std::vector<Collider*> PhysicsWorld::Overlap(glm::vec3 center, float radius, std::uint32_t mask,
                                             QueryTriggers triggers, bool firstOnly) {
  std::vector<Collider*> out;
  if (!Finite(center) || !std::isfinite(radius) || radius < 0) return out;
  if (!impl_->inStep) SyncFromScene(false);
  btSphereShape sphere(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setUserIndex(0);  // not one of ours
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(MakeTransform(center, glm::quat(1, 0, 0, 0)));
  OverlapCollector collector({impl_.get(), mask, triggers}, impl_.get());
  impl_->dynamics.contactTest(&probe, collector);
  std::sort(collector.found.begin(), collector.found.end(),
            [](const ColliderRecord* a, const ColliderRecord* b) { return a->id < b->id; });
  for (ColliderRecord* record : collector.found) {
    out.push_back(record->collider);
    if (firstOnly) break;
  }
  return out;
}

std::vector<RaycastHit> PhysicsWorld::Ray(glm::vec3 from, glm::vec3 to, std::uint32_t mask,
                                          QueryTriggers triggers, bool nearestOnly) {
  std::vector<RaycastHit> out;
  if (!Finite(from) || !Finite(to) || from == to) return out;
  if (!impl_->inStep) SyncFromScene(false);
  RayCollector collector({impl_.get(), mask, triggers});
  impl_->dynamics.rayTest(ToBt(from), ToBt(to), collector);
  const float length = glm::length(to - from);
  std::map<std::uint64_t, RaycastHit> nearest;  // each collider once
  for (const auto& hit : collector.hits) {
    ColliderRecord* record = impl_->ColliderAt(hit.object, hit.child);
    if (!record || !collector.filter.Wants(*record)) continue;
    if (record->convex() && record->collider->Contains(from)) continue;  // started inside
    const float distance = hit.fraction * length;
    auto it = nearest.find(record->id);
    if (it != nearest.end() && it->second.distance <= distance) continue;
    nearest[record->id] =
        MakeHit(*record, from + (to - from) * hit.fraction, ToGlm(hit.normal), distance);
  }
  for (auto& [id, hit] : nearest) out.push_back(std::move(hit));
  SortHits(out);
  if (nearestOnly && out.size() > 1) out.resize(1);
  return out;
}

std::vector<RaycastHit> PhysicsWorld::Sweep(glm::vec3 origin, float radius, glm::vec3 direction,
                                            float maxDistance, std::uint32_t mask,
                                            QueryTriggers triggers, bool nearestOnly) {
  std::vector<RaycastHit> out;
  if (!Finite(origin) || !Finite(direction) || !std::isfinite(radius) || radius < 0) return out;
  if (!impl_->inStep) SyncFromScene(false);
  maxDistance = std::clamp(std::isnan(maxDistance) ? 0.0f : maxDistance, 0.0f, kFarthestQuery);
  const float length = glm::length(direction);
  const glm::vec3 unit = length > 1e-5f ? direction / length : glm::vec3(0);

  // What the sphere overlaps where it starts is never swept: reported at 0, or ignored.
  std::vector<Collider*> overlapping = Overlap(origin, radius, mask, triggers, false);
  std::set<std::uint64_t> ignore;
  for (Collider* collider : overlapping) {
    auto* record = static_cast<ColliderRecord*>(collider->entry_);
    ignore.insert(record->id);
    if (!nearestOnly) out.push_back(MakeHit(*record, origin, -unit, 0));
  }
  if (unit == glm::vec3(0) || maxDistance <= 0) return out;

  btSphereShape sphere(std::max(radius, 1e-4f));
  SphereSweepCollector collector({impl_.get(), mask, triggers});
  const glm::vec3 end = origin + unit * maxDistance;
  impl_->dynamics.convexSweepTest(&sphere, MakeTransform(origin, glm::quat(1, 0, 0, 0)),
                                  MakeTransform(end, glm::quat(1, 0, 0, 0)), collector);
  std::map<std::uint64_t, RaycastHit> nearest;
  for (const auto& hit : collector.hits) {
    ColliderRecord* record = impl_->ColliderAt(hit.object, hit.child);
    if (!record || ignore.count(record->id) || !collector.filter.Wants(*record)) continue;
    const float distance = hit.fraction * maxDistance;
    auto it = nearest.find(record->id);
    if (it != nearest.end() && it->second.distance <= distance) continue;
    nearest[record->id] = MakeHit(*record, ToGlm(hit.point), ToGlm(hit.normal), distance);
  }
  std::vector<RaycastHit> swept;
  swept.reserve(nearest.size());
  for (auto& [id, hit] : nearest) swept.push_back(std::move(hit));
  SortHits(swept);
  if (nearestOnly && swept.size() > 1) swept.resize(1);
  out.insert(out.end(), swept.begin(), swept.end());
  return out;
}

}  // namespace engine

namespace engine {

glm::vec3 PhysicsWorld::AngularImpulseResponse(const RigidBody& body, glm::vec3 impulse) const {
  auto* record = static_cast<const BodyRecord*>(body.entry_);
  if (!record) return impulse * 6.0f / std::max(body.mass, 1e-6f);  // a unit cube's inertia
  return WorldInverseInertiaTimes(*record, body.object().rotation(), impulse);
}

}  // namespace engine

namespace engine {

namespace {

struct BoundsCollector : btBroadphaseAabbCallback {
  QueryFilter filter;
  std::vector<const btCollisionObject*> objects;
  explicit BoundsCollector(QueryFilter f) : filter(f) {}
  bool process(const btBroadphaseProxy* proxy) override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (filter.Wants(object)) objects.push_back(object);
    return true;
  }
};

}  // namespace

std::vector<Collider*> PhysicsWorld::InBounds(const Bounds& box, std::uint32_t mask,
                                              QueryTriggers triggers) {
  std::vector<Collider*> out;
  if (!Finite(box.center) || !Finite(box.extents)) return out;
  if (!impl_->inStep) SyncFromScene(false);
  BoundsCollector collector({impl_.get(), mask, triggers});
  impl_->broadphase.aabbTest(ToBt(box.min()), ToBt(box.max()), collector);
  std::vector<ColliderRecord*> found;
  for (const btCollisionObject* object : collector.objects) {
    if (object->getUserIndex() == kColliderObject) {
      found.push_back(static_cast<ColliderRecord*>(object->getUserPointer()));
    } else {
      for (ColliderRecord* child : static_cast<BodyRecord*>(object->getUserPointer())->children)
        found.push_back(child);
    }
  }
  std::sort(found.begin(), found.end(),
            [](const ColliderRecord* a, const ColliderRecord* b) { return a->id < b->id; });
  for (ColliderRecord* record : found)
    if (collector.filter.Wants(*record) && record->collider->bounds().Intersects(box))
      out.push_back(record->collider);
  return out;
}

}  // namespace engine
