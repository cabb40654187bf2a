/*
 * Subscribes to the ready event on enable; when it is raised, the handler activates the listed
 * objects in list order.
 */
#include "game/core/systems/enable_when_game_systems_ready.h"

#include "engine/scene/field_codec.h"
#include "game/core/systems/game_systems.h"

namespace game {

void EnableWhenGameSystemsReady::Describe(engine::Type<EnableWhenGameSystemsReady>& type) {
  type.Field("gameObjectList", &EnableWhenGameSystemsReady::gameObjectList,
             "activated in order when the game systems are ready");
}
REGISTER_COMPONENT(EnableWhenGameSystemsReady, engine::Component);

void EnableWhenGameSystemsReady::OnEnable() {
  GameSystems::OnGameSystemsAreReady.Add(this, &EnableWhenGameSystemsReady::OnGameSystemsAreReady);
}

void EnableWhenGameSystemsReady::OnGameSystemsAreReady() {
  // Empty entries and objects that no longer exist are skipped, so the rest of the list is still
  // activated.
  for (const engine::Ref<engine::SceneObject>& target : gameObjectList)
    if (engine::SceneObject* object = target.TryGet()) object->SetActive(true);
}

}  // namespace game
