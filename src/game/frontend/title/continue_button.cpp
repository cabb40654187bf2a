/*
 * Forwards a press to the game manager's Continue if that manager accepts input.
 */
#include "game/frontend/title/continue_button.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/type.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"

namespace game {

void ContinueButton::Describe(engine::Type<ContinueButton>& type) {
  type.Operation("OnClick", &ContinueButton::OnClick);
}
REGISTER_COMPONENT(ContinueButton, engine::Component);

void ContinueButton::OnClick() {
  // The manager is fetched only after both the readiness flag and the instance are there;
  // otherwise the press is dropped.
  if (!GameSystems::isReady || !GameSystems::instance) return;
  game::GameManager* manager = GameSystems::GameManager();
  if (manager && manager->AcceptingInput()) manager->Continue();
}

}  // namespace game
