/*
 * Waits until the level is loaded and its systems are ready, then starts it, whether asked by a
 * click or by being shown.
 */
#include "game/ui/buttons/ready_button.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"

namespace game {

void ReadyButton::Describe(engine::Type<ReadyButton>& type) {
  type.Field("triggerOnEnable", &ReadyButton::triggerOnEnable, "start the level when shown")
      .Operation("CallStartLevelOnLevelManager", &ReadyButton::CallStartLevelOnLevelManager)
      .Operation("OnClick", &ReadyButton::CallStartLevelOnLevelManager);
}
REGISTER_COMPONENT(ReadyButton, engine::Component);

void ReadyButton::OnEnable() {
  if (triggerOnEnable) StartRoutine(StartWhenReady());
}

// Disabling the component also turns its whole object off, so showing the button again means
// activating the object.
void ReadyButton::OnDisable() { object().SetActive(false); }

void ReadyButton::CallStartLevelOnLevelManager() {
  if (object().active()) StartRoutine(StartWhenReady());
}

engine::Routine ReadyButton::StartWhenReady() {
  co_await engine::Until([] {
    GameManager* game = GameSystems::GameManager();
    return game && game->gameState == GameManager::GameState::LevelLoaded;
  });
  // The game state says nothing about the level's registry, so that is polled separately;
  // StartLevel below relies on this lookup being non-null.
  co_await engine::Until([] {
    return LevelSystems::instance && LevelSystems::isReady && LevelSystems::LevelManager();
  });
  LevelSystems::LevelManager()->StartLevel();
  co_await engine::NextFrame();
}

}  // namespace game
