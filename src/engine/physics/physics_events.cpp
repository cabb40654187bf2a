// The physics world's contact and trigger events: which pairs touch after a step, and telling
// their components that they entered, stayed or left.

#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics_records.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/guarded_call.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"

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
          GuardedCall(*component, "OnTriggerEnter",
                      [&] { ComponentAccess::TriggerEnter(*component, otherCollider); });
          break;
        case EventKind::Stay:
          GuardedCall(*component, "OnTriggerStay",
                      [&] { ComponentAccess::TriggerStay(*component, otherCollider); });
          break;
        case EventKind::Exit:
          GuardedCall(*component, "OnTriggerExit",
                      [&] { ComponentAccess::TriggerExit(*component, otherCollider); });
          break;
      }
    } else {
      switch (kind) {
        case EventKind::Enter:
          GuardedCall(*component, "OnContactEnter",
                      [&] { ComponentAccess::ContactEnter(*component, contact); });
          break;
        case EventKind::Stay:
          GuardedCall(*component, "OnContactStay",
                      [&] { ComponentAccess::ContactStay(*component, contact); });
          break;
        case EventKind::Exit:
          GuardedCall(*component, "OnContactExit",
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
