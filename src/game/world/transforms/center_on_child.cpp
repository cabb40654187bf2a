/*
 * Moves an object onto a chosen child without moving that child in the world.
 */
#include "game/world/transforms/center_on_child.h"

#include "engine/scene/field_codec.h"

namespace game {

void CenterOnChild::Describe(engine::Type<CenterOnChild>& type) {
  type.Field("target", &CenterOnChild::target);
}
REGISTER_COMPONENT(CenterOnChild, engine::Component);

void CenterOnChild::Update() {
  engine::SceneObject* child = target.TryGet();
  if (!child) return;
  // Read before the object moves, because that move carries the child along.
  const glm::vec3 childAt = child->position();
  object().SetPosition(childAt);
  child->SetPosition(childAt);
}

}  // namespace game
