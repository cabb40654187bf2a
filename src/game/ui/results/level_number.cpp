/*
 * Writes the current level's number between two authored texts when enabled; without a game
 * manager the label keeps what it had.
 */
#include "game/ui/results/level_number.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"
#include "game/ui/results/result_texts.h"

namespace game {

void LevelNumber::Describe(engine::Type<LevelNumber>& type) {
  type.Field("levelZeroIsOne", &LevelNumber::levelZeroIsOne, "count from 1")
      .Field("textBefore", &LevelNumber::textBefore)
      .Field("textAfter", &LevelNumber::textAfter);
}
REGISTER_COMPONENT(LevelNumber, engine::Component);

void LevelNumber::OnEnable() {
  GameManager* game = GameSystems::GameManager();
  if (!game) return;
  int number = game->currentLevelIndex + (levelZeroIsOne ? 1 : 0);
  // Both spaces stay even beside an empty text: index 2, counted from 1, with "MISSION" before and
  // nothing after gives "MISSION 3 ".
  ResultTexts::SetLabel(*this, fmt::format("{} {} {}", textBefore, number, textAfter));
}

}  // namespace game
