/*
 * Turns a press into a way back and matches the button's alpha to whether input is accepted.
 * OnEnable records whether the game's systems exist; without them OnClick goes through the global
 * screen manager, otherwise through the game manager, whose state decides the branch. LateUpdate
 * repeats the acceptance test to set the alpha.
 */
#include "game/frontend/title/back_to_main_or_quit_current_game.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/widget.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"
#include "game/ui/screen_manager.h"

namespace game {

namespace {
game::GameManager* Manager() {
  return GameSystems::instance ? GameSystems::GameManager() : nullptr;
}
}  // namespace

void BackToMainOrQuitCurrentGame::Describe(engine::Type<BackToMainOrQuitCurrentGame>& type) {
  type.Field("goToSelectLevelScreen", &BackToMainOrQuitCurrentGame::goToSelectLevelScreen)
      .Operation("OnClick", &BackToMainOrQuitCurrentGame::OnClick);
}
REGISTER_COMPONENT(BackToMainOrQuitCurrentGame, engine::Component);

void BackToMainOrQuitCurrentGame::OnCreate() {
  if (engine::Widget* widget = object().GetComponent<engine::Widget>()) widget_ = *widget;
}

// Sampled once per enable: systems that appear later count only after the next enable.
void BackToMainOrQuitCurrentGame::OnEnable() { m_standalone = !GameSystems::instance; }

void BackToMainOrQuitCurrentGame::OnClick() {
  if (m_standalone) {
    if (ScreenManager::instance) {
      ScreenManager::instance->ChangeScreen(ScreenManager::ScreenTypes::Title, true);
    }
    return;
  }
  game::GameManager* manager = Manager();
  if (!manager || !manager->AcceptingInput()) return;
  if (manager->gameState == game::GameManager::GameState::MainMenu) {
    if (ScreenManager* screens = GameSystems::ScreenManager()) {
      screens->ChangeScreen(ScreenManager::ScreenTypes::Title, true);
    }
  } else if (goToSelectLevelScreen) {
    manager->GoToMainAfterCompletion();
  } else {
    manager->QuitLevelAndReturnToMainMenu();
  }
}

void BackToMainOrQuitCurrentGame::LateUpdate() {
  if (!widget_) return;
  const game::GameManager* manager = Manager();
  // A standalone menu skips the manager test; with systems present but no manager, the alpha is 0.
  const bool shown = m_standalone || (manager && manager->AcceptingInput());
  widget_->SetAlpha(shown ? 1.0f : 0.0f);
}

}  // namespace game
