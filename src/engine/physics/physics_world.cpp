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
#include "engine/physics/physics_records.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/activations.h"
#include "engine/scene/per_world.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/log.h"

namespace engine {

// --- the instance per world
// -----------------------------------------------------------------------

namespace {
PerWorld<PhysicsWorld> gPhysics;
}  // namespace

PhysicsWorld* PhysicsWorld::TryGet() { return gPhysics.TryGet(); }

PhysicsWorld& PhysicsWorld::Get() { return gPhysics.Get(); }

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

void PhysicsWorld::RebuildBody(BodyRecord& body) {
  Impl& impl = *impl_;
  RigidBody& rb = *body.body;
  body.rebuild = false;
  if (body.rigid) impl.dynamics.removeRigidBody(body.rigid.get());
  body.rigid.reset();
  body.compound.reset();
  body.kinematic = rb.isKinematic;
  body.mass = rb.mass > 0 && std::isfinite(rb.mass) ? rb.mass : 1.0f;
  body.children.clear();
  body.layerBits = 0;
  for (auto& [cid, collider] : impl.colliders) {
    if (collider->body != &body) continue;
    RemoveOwnObject(impl.dynamics, *collider);
    collider->child = -1;
    collider->poseVersion = ~0u;
    if (collider->trigger() || !collider->convex()) continue;
    body.children.push_back(collider.get());
    body.layerBits |= 1u << (collider->collider->layer() & 31);
  }
  body.poseVersion = ~0u;
  glm::vec3 inertia(body.mass / 6.0f);  // a unit cube's, for a body with no solid shape
  if (!body.children.empty()) {
    body.compound = std::make_unique<btCompoundShape>(false);
    const btTransform bodyPose = BodyTransform(rb);
    for (ColliderRecord* child : body.children) {
      ShapeChanged(*child);
      child->shape = MakeShape(*child);
      child->relative = bodyPose.inverse() * ColliderTransform(*child->collider, child->spec);
      child->child = body.compound->getNumChildShapes();
      body.compound->addChildShape(child->relative, child->shape.get());
      child->poseVersion = child->collider->object().poseVersion();
      child->poseEpoch = child->collider->object().poseEpoch();
    }
    btVector3 localInertia(0, 0, 0);
    if (!body.kinematic) body.compound->calculateLocalInertia(body.mass, localInertia);
    const float mass = body.kinematic ? 0.0f : body.mass;
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, body.compound.get(), localInertia);
    info.m_startWorldTransform = bodyPose;
    info.m_friction = 0.5f;
    body.rigid = std::make_unique<btRigidBody>(info);
    body.rigid->setUserPointer(&body);
    body.rigid->setUserIndex(kBodyObject);
    body.rigid->setDamping(0, 0);
    body.rigid->setSleepingThresholds(0, 0);
    // Spin follows our own rule alone; Bullet's gyroscopic term would add to it, and costs a
    // solve per body each step.
    body.rigid->setFlags(body.rigid->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    body.rigid->forceActivationState(DISABLE_DEACTIVATION);
    if (body.kinematic)
      body.rigid->setCollisionFlags(body.rigid->getCollisionFlags() |
                                    btCollisionObject::CF_KINEMATIC_OBJECT);
    impl.dynamics.addRigidBody(body.rigid.get(), btBroadphaseProxy::DefaultFilter,
                               btBroadphaseProxy::AllFilter);
    body.rigid->setGravity(btVector3(0, 0, 0));
    if (localInertia.length2() > 0) inertia = ToGlm(localInertia);
    body.poseVersion = rb.object().poseVersion();
  }
  body.inverseInertia = glm::vec3(1.0f) / glm::max(inertia, glm::vec3(1e-6f));
}

// Bodies follow what was written to their objects.
void PhysicsWorld::FollowBodyPoses() {
  Impl& impl = *impl_;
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
}

// Colliders follow their objects' poses and fields. A static collider's fields are looked at
// while it is new (its first step catches a size written after it came) and when it moves;
// beyond that each step looks at a few in turn, so that hundreds of still colliders cost next
// to nothing per step and a size written to one later is still taken within a few steps.
void PhysicsWorld::FollowColliders(bool full) {
  Impl& impl = *impl_;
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
}

void PhysicsWorld::SyncFromScene(bool full) {
  Impl& impl = *impl_;
  WakeDozing();
  if (!full && UnchangedSinceLastLook()) return;
  for (BodyRecord* body : impl.BodyOrder()) {
    RigidBody& rb = *body->body;
    if (rb.isKinematic != body->kinematic || rb.mass != body->mass) body->rebuild = true;
    if (body->rebuild) RebuildBody(*body);
  }
  FollowBodyPoses();
  FollowColliders(full);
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

// A body's motion for the step to come, by our velocity rule, handed to Bullet.
void PhysicsWorld::StartBodyStep(BodyRecord& body) {
  Impl& impl = *impl_;
  RigidBody& rb = *body.body;
  SceneObject& object = rb.object();
  if (rb.movePosition_) {
    const glm::vec3 position = *rb.movePosition_;
    rb.movePosition_.reset();
    object.SetPositionAndRotation(position, object.rotation());
    body.poseVersion = object.poseVersion();
    if (body.rigid) {
      body.rigid->setWorldTransform(BodyTransform(rb));
      impl.dynamics.updateSingleAabb(body.rigid.get());
    }
  }
  const glm::vec3 previous = body.stepStart;
  const bool jumped = object.poseEpoch() != body.epoch;
  body.epoch = object.poseEpoch();
  body.stepStart = object.position();
  body.sweepFrom = body.stepStart;
  if (body.kinematic) {
    // A kinematic body moved between steps: that is its motion, for its velocity and for the
    // sweep that keeps it from jumping a gate; a teleport is neither.
    rb.force_ = rb.torque_ = rb.acceleration_ = rb.angularAcceleration_ = glm::vec3(0);
    const glm::vec3 moved = jumped ? glm::vec3(0) : body.stepStart - previous;
    if (Finite(moved)) {
      rb.velocity_ = moved / kStep;
      body.sweepFrom = body.stepStart - moved;
    }
    return;
  }
  const glm::vec3 gravity = rb.useGravity ? this->gravity : glm::vec3(0);
  glm::vec3 v = rb.velocity_ + (rb.force_ / body.mass + rb.acceleration_ + gravity) * kStep;
  v /= 1.0f + NonNegative(rb.drag) * kStep;
  glm::vec3 alpha =
      WorldInverseInertiaTimes(body, object.rotation(), rb.torque_) + rb.angularAcceleration_;
  glm::vec3 w =
      (rb.angularVelocity_ + alpha * kStep) / (1.0f + NonNegative(rb.angularDrag) * kStep);
  const float spin = glm::length(w);
  if (spin > rb.maxAngularVelocity && spin > 0) w *= std::max(rb.maxAngularVelocity, 0.0f) / spin;
  rb.velocity_ = v * FreezeMask(rb, false);
  rb.angularVelocity_ = w * FreezeMask(rb, true);
  rb.force_ = rb.torque_ = rb.acceleration_ = rb.angularAcceleration_ = glm::vec3(0);
  if (body.rigid) {
    btRigidBody& rigid = *body.rigid;
    rigid.setLinearFactor(ToBt(FreezeMask(rb, false)));
    rigid.setAngularFactor(ToBt(FreezeMask(rb, true)));
    rigid.setLinearVelocity(ToBt(rb.velocity_));
    rigid.setAngularVelocity(ToBt(rb.angularVelocity_));
    rigid.clearForces();
    if (rb.collisionDetection == CollisionDetection::Continuous) {
      btVector3 center;
      btScalar radius;
      body.compound->getBoundingSphere(center, radius);
      rigid.setCcdMotionThreshold(radius * 0.5f);
      rigid.setCcdSweptSphereRadius(radius * 0.5f);
    } else {
      rigid.setCcdMotionThreshold(0);
    }
  }
}

// Poses and velocities back to the scene.
void PhysicsWorld::FinishBodySteps() {
  Impl& impl = *impl_;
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
}

void PhysicsWorld::Step() {
  Impl& impl = *impl_;
  impl.inStep = true;
  SyncFromScene();

  // Our velocity rule, then Bullet moves the bodies and resolves contacts.
  for (BodyRecord* body : impl.BodyOrder()) StartBodyStep(*body);
  impl.dynamics.stepSimulation(kStep, 0, kStep);
  FinishBodySteps();
  // Colliders carried by the bodies that just moved take their new poses at the next look (a
  // query or the next step); the events below come from this step's contacts.
  impl.inStep = false;
  DeliverEvents();
}

glm::vec3 PhysicsWorld::AngularImpulseResponse(const RigidBody& body, glm::vec3 impulse) const {
  auto* record = static_cast<const BodyRecord*>(body.entry_);
  if (!record) return impulse * 6.0f / std::max(body.mass, 1e-6f);  // a unit cube's inertia
  return WorldInverseInertiaTimes(*record, body.object().rotation(), impulse);
}

}  // namespace engine
