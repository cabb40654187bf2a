/*
 * Keeps two objects in opposite active states according to the inversion preference, redrawing on
 * enable and at each control manager update while enabled.
 */
#include "game/frontend/controls/inverted_controls_game_object_switcher.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/control_manager.h"

namespace game {

void InvertedControlsGameObjectSwitcher::Describe(
    engine::Type<InvertedControlsGameObjectSwitcher>& type) {
  type.Field("notInvertedGO", &InvertedControlsGameObjectSwitcher::notInvertedGO)
      .Field("invertedGO", &InvertedControlsGameObjectSwitcher::invertedGO);
}
REGISTER_COMPONENT(InvertedControlsGameObjectSwitcher, engine::Component);

void InvertedControlsGameObjectSwitcher::OnEnable() {
  ControlManager::OnControlManagerUpdated.Add(this, &InvertedControlsGameObjectSwitcher::Redraw);
  // The event is not heard while disabled, so the state is read afresh here.
  Redraw();
}

void InvertedControlsGameObjectSwitcher::OnDisable() {
  ControlManager::OnControlManagerUpdated.Remove(this, &InvertedControlsGameObjectSwitcher::Redraw);
}

void InvertedControlsGameObjectSwitcher::Redraw() {
  ControlManager* controls = GameSystems::instance ? GameSystems::ControlManager() : nullptr;
  // With no game systems or no manager this is false, so the not inverted object is shown.
  _inverted = controls && controls->m_PrefersInvertedYAxisForCurrentScheme;
  // Either reference may be empty; the other still switches.
  if (invertedGO) invertedGO->SetActive(_inverted);
  if (notInvertedGO) notInvertedGO->SetActive(!_inverted);
}

}  // namespace game
