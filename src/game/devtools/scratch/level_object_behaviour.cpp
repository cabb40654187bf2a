/*
 * Start stores a reference to the component's own object, and Update advances the counter.
 */
#include "game/devtools/scratch/level_object_behaviour.h"

#include "engine/scene/field_codec.h"

namespace game {

void LevelObjectBehaviour::Describe(engine::Type<LevelObjectBehaviour>& type) {
  type.Field("anInt", &LevelObjectBehaviour::anInt, "counts up to 25")
      .Operation("ResetGameObject", &LevelObjectBehaviour::ResetGameObject);
}
REGISTER_COMPONENT(LevelObjectBehaviour, engine::Component);

void LevelObjectBehaviour::Start() {
  _gameObjectAsAtStart = engine::Ref<engine::SceneObject>(&object());
}

void LevelObjectBehaviour::Update() {
  // From the default 1 it takes 24 updates to reach 25; a larger value is left alone.
  if (anInt <= 24) ++anInt;
}

}  // namespace game
