/*
 * Checks the level index once, on enable, and switches the target off at index 0. disabled_
 * records that this component did so, and only then does disabling switch the target on again.
 */
#include "game/ui/results/disable_for_tutorial.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"

namespace game {

void DisableForTutorial::Describe(engine::Type<DisableForTutorial>& type) {
  type.Field("gameObjectToDisable", &DisableForTutorial::gameObjectToDisable);
}
REGISTER_COMPONENT(DisableForTutorial, engine::Component);

void DisableForTutorial::OnEnable() {
  GameManager* game = GameSystems::GameManager();
  engine::SceneObject* target = gameObjectToDisable.TryGet();
  if (!game || !target || game->currentLevelIndex != 0) return;
  target->SetActive(false);
  disabled_ = true;
}

// A target that was hidden by other code on another level is therefore left hidden.
void DisableForTutorial::OnDisable() {
  if (!disabled_) return;
  disabled_ = false;
  if (engine::SceneObject* target = gameObjectToDisable.TryGet()) target->SetActive(true);
}

}  // namespace game
