/*
 * Activates the listed objects in order as it is enabled, passing over empty references. Nothing
 * is undone on disabling, so the objects stay as they are.
 */
#include "game/devtools/scratch/game_object_activator.h"

#include "engine/scene/field_codec.h"

namespace game {

void GameObjectActivator::Describe(engine::Type<GameObjectActivator>& type) {
  type.Field("gameObjectsToControl", &GameObjectActivator::gameObjectsToControl, "switched on");
}
REGISTER_COMPONENT(GameObjectActivator, engine::Component);

void GameObjectActivator::OnEnable() {
  for (const auto& ref : gameObjectsToControl)
    if (engine::SceneObject* target = ref.TryGet()) target->SetActive(true);
}

}  // namespace game
