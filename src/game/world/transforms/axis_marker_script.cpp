/*
 * Copies the world position and rotation of a referenced object onto its own object, frame by
 * frame.
 */
#include "game/world/transforms/axis_marker_script.h"

#include "engine/scene/field_codec.h"

namespace game {

void AxisMarkerScript::Describe(engine::Type<AxisMarkerScript>& type) {
  type.Field("gameObjectToAttachTo", &AxisMarkerScript::gameObjectToAttachTo);
}
REGISTER_COMPONENT(AxisMarkerScript, engine::Component);

// Takes the pose at start too, without waiting for the first update.
void AxisMarkerScript::Start() { Update(); }

void AxisMarkerScript::Update() {
  if (const engine::SceneObject* other = gameObjectToAttachTo.TryGet())
    object().SetPositionAndRotation(other->position(), other->rotation());
}

}  // namespace game
