/*
 * Places its object at the point of a box nearest the player's vehicle. Each update makes sure the
 * proxy exists, then takes the vehicle's position into the box's frame, asks the proxy's bounds
 * for the nearest point and turns the answer back into the world.
 */
#include "game/world/transforms/constrain_to_closest_point_on_collider.h"

#include "engine/physics/box_collider.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "game/core/systems/game_systems.h"
#include "game/player/player_script.h"

namespace game {

namespace {

constexpr int kProxyLayer = 31;

}  // namespace

void ConstrainToClosestPointOnCollider::Describe(
    engine::Type<ConstrainToClosestPointOnCollider>& type) {
  type.Field("constraintCollider", &ConstrainToClosestPointOnCollider::constraintCollider, "a box")
      .Field("proxyParentName", &ConstrainToClosestPointOnCollider::proxyParentName)
      .Operation("BuildProxy", &ConstrainToClosestPointOnCollider::BuildProxy);
}
REGISTER_COMPONENT(ConstrainToClosestPointOnCollider, engine::Component);

// Copies position, scale, size and centre but not the rotation: the proxy must stay unrotated for
// its bounds to match the box's own axes.
void ConstrainToClosestPointOnCollider::BuildProxy() {
  const engine::Collider* constraint = constraintCollider.TryGet();
  if (!constraint) return;
  const engine::SceneObject& source = constraint->object();
  engine::SceneObject& proxy =
      engine::World::Get().CreateObject("ConstraintProxy for " + object().name());
  proxy.SetPosition(source.position());
  proxy.SetLocalScale(source.localScale());
  proxy.SetLayer(kProxyLayer);
  if (!proxyParentName.empty()) {
    if (engine::SceneObject* parent = engine::World::Get().Find(proxyParentName))
      proxy.SetParent(parent);
  }
  auto& box = proxy.AddComponent<engine::BoxCollider>();
  if (const auto* sourceBox = source.GetComponent<engine::BoxCollider>()) {
    box.size = sourceBox->size;
    box.center = sourceBox->center;
  }
  _proxy = &proxy;
  proxyCollider = &box;
}

void ConstrainToClosestPointOnCollider::OnDestroy() {
  // The proxy is a separate object in the world, so it has to be destroyed explicitly.
  if (engine::SceneObject* proxy = _proxy.TryGet()) proxy->Destroy();
}

glm::vec3 ConstrainToClosestPointOnCollider::GetClosestPointOnBounds(
    glm::vec3 fromPoint, const engine::Collider& constraint) const {
  const engine::SceneObject& box = constraint.object();
  const engine::Collider* proxy = proxyCollider.TryGet();
  // The point in the box's own frame, against the unrotated proxy as if it stood at the origin.
  const glm::vec3 offset = glm::inverse(box.rotation()) * (fromPoint - box.position());
  // Without a proxy the offset goes through unchanged and the result is `fromPoint` itself.
  glm::vec3 nearest = offset;
  if (proxy) {
    const glm::vec3 proxyAt = proxy->object().position();
    // The bounds are in world coordinates, so the proxy's position is added for the query and
    // taken off again. With a centred box 4 units long in x, an offset of (5, 0, 0) becomes (2, 0,
    // 0).
    nearest = proxy->bounds().ClosestPoint(offset + proxyAt) - proxyAt;
  }
  return box.position() + box.rotation() * nearest;
}

void ConstrainToClosestPointOnCollider::Update() {
  // While no proxy exists, for instance because the constraint is not there yet, this tries again
  // on the next update.
  if (!_proxy) BuildProxy();
  if (!GameSystems::isReady) return;
  const engine::SceneObject* vehicle = PlayerScript::CurrentPlayerVehicleObject();
  const engine::Collider* constraint = constraintCollider.TryGet();
  if (vehicle && constraint)
    object().SetPosition(GetClosestPointOnBounds(vehicle->position(), *constraint));
}

}  // namespace game
