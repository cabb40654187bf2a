// The physics world's queries: rays, sphere sweeps, overlaps and boxes against its colliders.

#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics_records.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"

namespace engine {

namespace {

// Decides which objects a query sees, in two passes. The collectors test the whole Bullet object
// before the costly shape test, and the query then tests the single collider that was hit. Both
// are needed: a body with colliders on layers 2 and 5 has layer bits 36, so mask 32 lets the body
// through, and only the second pass drops the collider on layer 2.
struct QueryFilter {
  const PhysicsWorld::Impl* impl;
  std::uint32_t mask;
  QueryTriggers triggers;

  // Broad test on a Bullet object; a body's compound passes when any of its layers is wanted.
  bool Wants(const btCollisionObject* object) const {
    // Index 0 marks an object without a record behind it, such as the probe in Overlap, so it must
    // be turned away before SideOf looks at it.
    if (!object->getUserIndex()) return false;
    PhysicsWorld::Impl::Side side = impl->SideOf(object);
    if (!(side.layers & mask)) return false;
    return !(side.trigger && triggers == QueryTriggers::Ignore);
  }
  bool Wants(const ColliderRecord& record) const {
    // The & 31 keeps the shift below the width of the mask, where a larger one would be undefined;
    // layer 33 therefore counts as layer 1.
    if (!((1u << (record.collider->layer() & 31)) & mask)) return false;
    return !(record.trigger() && triggers == QueryTriggers::Ignore);
  }
};

// Gathers raw hits without judging them. Ray later resolves each to a collider, drops those it
// started inside and keeps the nearest per collider, which could not be done if Bullet kept just
// the closest hit.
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
    // A local normal is turned by the object's rotation only; it is a direction, so the position
    // must not be added.
    if (!normalInWorldSpace)
      normal = result.m_collisionObject->getWorldTransform().getBasis() * normal;
    // Bullet uses the triangle index for a compound's child as well as for a mesh triangle.
    // Without shape info -1 is passed on, and ColliderAt gets the object and this number together.
    int child = -1;
    if (result.m_localShapeInfo) child = result.m_localShapeInfo->m_triangleIndex;
    hits.push_back({result.m_collisionObject, child, result.m_hitFraction, normal});
    m_collisionObject = result.m_collisionObject;
    // Bullet shortens the ray to the returned fraction. The closest fraction is never lowered
    // here, so the ray keeps its full length and farther colliders are still reported.
    return m_closestHitFraction;  // keep every hit
  }
};

// The counterpart of RayCollector for a moving sphere. It also stores the hit point, since the
// touching point lies on the sphere's surface and cannot be worked out from the fraction along the
// path of its centre.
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

// Turns contact points into a list of distinct colliders. One collider can give several points, so
// `seen` lets its id through once.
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
    // Bullet can report points that are still apart; a positive distance is a gap, while 0 or less
    // is touching or overlapping.
    if (point.getDistance() > 0) return 0;
    // Bullet may pass the probe on either side. Its user index of 0 tells which one it is, and the
    // child index must come from the opposite side.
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
  // A zero normal stays zero, since normalizing it would divide by zero and give NaN. Sweep relies
  // on this for overlaps reported with a zero direction.
  hit.normal = glm::length(normal) > 0 ? glm::normalize(normal) : normal;
  hit.distance = distance;
  hit.collider = Ref<Collider>(record.collider);
  hit.body = Ref<RigidBody>(record.body ? record.body->body : nullptr);
  return hit;
}

// Nearest first, with equal distances settled by collider id so that the order does not depend on
// how Bullet walks its objects. Distances 4, 2, 2 with ids 1, 9, 3 come out as ids 3, 9, 1.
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
  // Bad numbers and a negative radius give an empty list; a radius of 0 goes on and is raised to
  // 1e-4 below, which makes it a point test.
  if (!Finite(center) || !std::isfinite(radius) || radius < 0) return out;
  // Outside a step the scene's changes are brought in first, so the query sees poses as last
  // written. During a step the world is queried as it stands.
  if (!impl_->inStep) SyncFromScene(false);
  btSphereShape sphere(std::max(radius, 1e-4f));
  btCollisionObject probe;
  // Must be set by hand: Bullet starts the index at -1, which the tests against 0 would take for a
  // registered object.
  probe.setUserIndex(0);  // not one of ours
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(MakeTransform(center, glm::quat(1, 0, 0, 0)));
  OverlapCollector collector({impl_.get(), mask, triggers}, impl_.get());
  impl_->dynamics.contactTest(&probe, collector);
  // Contacts arrive in Bullet's order, so sorting by id is what makes the list, and the one
  // collider kept for firstOnly, repeatable.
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
  // Equal ends leave no direction to cast along, so the answer is empty, as for ends that are not
  // finite.
  if (!Finite(from) || !Finite(to) || from == to) return out;
  if (!impl_->inStep) SyncFromScene(false);
  RayCollector collector({impl_.get(), mask, triggers});
  impl_->dynamics.rayTest(ToBt(from), ToBt(to), collector);
  const float length = glm::length(to - from);
  std::map<std::uint64_t, RaycastHit> nearest;  // each collider once
  for (const auto& hit : collector.hits) {
    ColliderRecord* record = impl_->ColliderAt(hit.object, hit.child);
    if (!record || !collector.filter.Wants(*record)) continue;
    // Only convex colliders are tested for holding the start; for the others a hit from within
    // still counts.
    if (record->convex() && record->collider->Contains(from)) continue;  // started inside
    // Fractions run from 0 at `from` to 1 at `to`: on a ray 10 long, 0.25 gives distance 2.5.
    const float distance = hit.fraction * length;
    auto it = nearest.find(record->id);
    // For hits on one collider at 7, 3 and 5, the 7 is stored, the 3 replaces it and the 5 is
    // skipped.
    if (it != nearest.end() && it->second.distance <= distance) continue;
    nearest[record->id] =
        MakeHit(*record, from + (to - from) * hit.fraction, ToGlm(hit.normal), distance);
  }
  for (auto& [id, hit] : nearest) out.push_back(std::move(hit));
  SortHits(out);
  // Trimmed only after sorting, since the map is in id order and its first entry need not be the
  // nearest.
  if (nearestOnly && out.size() > 1) out.resize(1);
  return out;
}

std::vector<RaycastHit> PhysicsWorld::Sweep(glm::vec3 origin, float radius, glm::vec3 direction,
                                            float maxDistance, std::uint32_t mask,
                                            QueryTriggers triggers, bool nearestOnly) {
  std::vector<RaycastHit> out;
  if (!Finite(origin) || !Finite(direction) || !std::isfinite(radius) || radius < 0) return out;
  if (!impl_->inStep) SyncFromScene(false);
  // NaN is replaced before the clamp, which would pass it through. Negative distances become 0 and
  // infinity becomes kFarthestQuery, so the end point stays finite.
  maxDistance = std::clamp(std::isnan(maxDistance) ? 0.0f : maxDistance, 0.0f, kFarthestQuery);
  const float length = glm::length(direction);
  // A direction shorter than 1e-5 counts as zero, which avoids dividing by a vanishing length.
  const glm::vec3 unit = length > 1e-5f ? direction / length : glm::vec3(0);

  // What the sphere overlaps where it starts is never swept: reported at 0, or ignored.
  std::vector<Collider*> overlapping = Overlap(origin, radius, mask, triggers, false);
  std::set<std::uint64_t> ignore;
  for (Collider* collider : overlapping) {
    auto* record = static_cast<ColliderRecord*>(collider->entry_);
    ignore.insert(record->id);
    if (!nearestOnly) out.push_back(MakeHit(*record, origin, -unit, 0));
  }
  // A sweep that goes nowhere still returns the overlaps gathered above, or nothing when only the
  // nearest hit is wanted.
  if (unit == glm::vec3(0) || maxDistance <= 0) return out;

  btSphereShape sphere(std::max(radius, 1e-4f));
  SphereSweepCollector collector({impl_.get(), mask, triggers});
  const glm::vec3 end = origin + unit * maxDistance;
  impl_->dynamics.convexSweepTest(&sphere, MakeTransform(origin, glm::quat(1, 0, 0, 0)),
                                  MakeTransform(end, glm::quat(1, 0, 0, 0)), collector);
  std::map<std::uint64_t, RaycastHit> nearest;
  for (const auto& hit : collector.hits) {
    ColliderRecord* record = impl_->ColliderAt(hit.object, hit.child);
    // Colliders overlapped at the start are skipped here, so they are neither listed twice nor
    // returned as the nearest hit.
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
  // Start overlaps keep their id order at the front; the swept hits follow, sorted on their own.
  out.insert(out.end(), swept.begin(), swept.end());
  return out;
}

}  // namespace engine

namespace engine {

namespace {

// Collects whole Bullet objects by their broad-phase boxes, a rough first cut that InBounds
// narrows down to colliders.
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
    // The user index tells what the user pointer refers to: a collider's own record, or a body
    // whose children are all taken. The filter has already dropped index 0, so the cast below
    // always meets a body.
    if (object->getUserIndex() == kColliderObject) {
      found.push_back(static_cast<ColliderRecord*>(object->getUserPointer()));
    } else {
      for (ColliderRecord* child : static_cast<BodyRecord*>(object->getUserPointer())->children)
        found.push_back(child);
    }
  }
  std::sort(found.begin(), found.end(),
            [](const ColliderRecord* a, const ColliderRecord* b) { return a->id < b->id; });
  // The broad-phase box of a body spans all its colliders, so each one is checked again. With
  // colliders around x = 0 and x = 10, a small box at x = 5 can reach the body yet meet neither of
  // them.
  for (ColliderRecord* record : found)
    if (collector.filter.Wants(*record) && record->collider->bounds().Intersects(box))
      out.push_back(record->collider);
  return out;
}

}  // namespace engine
