/*
 * Copies the chosen parts of another object's transform onto its own object each update. The
 * target may be changed while the component is enabled; disabling puts back the one remembered at
 * creation.
 */
#include "game/world/transforms/constrain_to_transform.h"

#include "engine/scene/field_codec.h"

namespace game {

void ConstrainToTransform::Describe(engine::Type<ConstrainToTransform>& type) {
  type.Field("constrainingTransform", &ConstrainToTransform::constrainingTransform)
      .Field("position", &ConstrainToTransform::position)
      .Field("rotation", &ConstrainToTransform::rotation)
      .Field("scale", &ConstrainToTransform::scale);
}
REGISTER_COMPONENT(ConstrainToTransform, engine::Component);

void ConstrainToTransform::OnCreate() { m_authoredTransform = constrainingTransform; }

void ConstrainToTransform::OnDisable() { constrainingTransform = m_authoredTransform; }

void ConstrainToTransform::Update() {
  const engine::SceneObject* target = constrainingTransform.TryGet();
  // Without a target the object keeps its last pose.
  if (!target) return;
  engine::SceneObject& self = object();
  if (position) self.SetPosition(target->position());
  if (rotation) self.SetRotation(target->rotation());
  // Local scale is copied as it is, so sizes in the world match only if the parents' scales do.
  if (scale) self.SetLocalScale(target->localScale());
}

}  // namespace game
