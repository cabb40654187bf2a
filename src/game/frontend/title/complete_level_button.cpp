/*
 * Hands a press to the level manager's FakeComplete, and does nothing while LevelSystems gives no
 * level manager.
 */
#include "game/frontend/title/complete_level_button.h"

#include "engine/scene/type.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"

namespace game {

void CompleteLevelButton::Describe(engine::Type<CompleteLevelButton>& type) {
  type.Operation("OnClick", &CompleteLevelButton::OnClick);
}
REGISTER_COMPONENT(CompleteLevelButton, engine::Component);

void CompleteLevelButton::OnClick() {
  if (game::LevelManager* level = LevelSystems::LevelManager()) level->FakeComplete();
}

}  // namespace game
