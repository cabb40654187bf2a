/*
 * Restarts the running level through the game manager and ties the button's alpha to the same
 * condition. AcceptingManager is the one test behind both, so what is shown and what a press does
 * follow one rule.
 */
#include "game/frontend/title/restart_level_button.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/widget.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"

namespace game {

namespace {
// Null covers no systems, no manager and a manager refusing input, so callers need one check.
game::GameManager* AcceptingManager() {
  if (!GameSystems::instance) return nullptr;
  game::GameManager* manager = GameSystems::GameManager();
  return manager && manager->AcceptingInput() ? manager : nullptr;
}
}  // namespace

void RestartLevelButton::Describe(engine::Type<RestartLevelButton>& type) {
  type.Operation("OnClick", &RestartLevelButton::OnClick);
}
REGISTER_COMPONENT(RestartLevelButton, engine::Component);

void RestartLevelButton::OnCreate() {
  if (engine::Widget* widget = object().GetComponent<engine::Widget>()) widget_ = *widget;
}

void RestartLevelButton::OnClick() {
  if (game::GameManager* manager = AcceptingManager()) manager->RestartGame();
}

void RestartLevelButton::LateUpdate() {
  if (widget_) widget_->SetAlpha(AcceptingManager() ? 1.0f : 0.0f);
}

}  // namespace game
