/*
 * Records that a level is loading, asks for the loading screen unless dontSwitchScreen is set, and
 * mutes in-game audio. The steps are independent, so a missing game manager or screen manager does
 * not stop the muting.
 */
#include "game/core/flow/loading_level_state.h"

#include "engine/audio/audio.h"
#include "engine/scene/field_codec.h"
#include "game/core/config/resource_keys.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"
#include "game/ui/screen_manager.h"

namespace game {

void LoadingLevelState::Describe(engine::Type<LoadingLevelState>& type) {
  type.Field("dontSwitchScreen", &LoadingLevelState::dontSwitchScreen);
}
REGISTER_COMPONENT(LoadingLevelState, GameStateObject);

void LoadingLevelState::OnEnterState() {
  if (GameManager* game = manager()) game->gameState = GameManager::GameState::LoadingLevel;
  if (!dontSwitchScreen)
    if (ScreenManager* screens = GameSystems::ScreenManager())
      screens->ChangeScreen(ScreenManager::ScreenTypes::Loading, true);
  // The order of the checks matters: Get is called only after Exists has confirmed an audio
  // system.
  if (engine::Audio::Exists() &&
      engine::Audio::Get().HasCategory(ResourceKeys::AudioCategories::Ingame_Audio))
    engine::Audio::Get().Mute(ResourceKeys::AudioCategories::Ingame_Audio);
}

}  // namespace game
