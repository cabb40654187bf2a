/*
 * Handles a click by reading the preference held by the control manager, inverting it and handing
 * it back.
 */
#include "game/frontend/controls/swap_controller_positions_button.h"

#include "engine/scene/type.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/control_manager.h"

namespace game {

void SwapControllerPositionsButton::Describe(engine::Type<SwapControllerPositionsButton>& type) {
  type.Operation("OnClick", &SwapControllerPositionsButton::OnClick);
}
REGISTER_COMPONENT(SwapControllerPositionsButton, engine::Component);

void SwapControllerPositionsButton::OnClick() {
  ControlManager* controls = GameSystems::instance ? GameSystems::ControlManager() : nullptr;
  if (!controls) return;
  // Inverts the manager's value, not the remembered _swapped, so a preference changed elsewhere
  // between two clicks is still toggled correctly: false there gives true here.
  _swapped = !controls->m_prefersSwappedControllerPositionsForCurrentScheme;
  controls->SetPlayerPreferenceForSwappedControllerPositions(_swapped);
}

}  // namespace game
