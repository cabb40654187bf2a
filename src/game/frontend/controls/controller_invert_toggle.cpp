/*
 * Flips the control manager's inverted-Y preference for the current scheme on each accepted click.
 * Start waits for the game systems, then ReadContent copies the preference into _inverted and
 * opens the button to clicks; later notices refresh the copy.
 */
#include "game/frontend/controls/controller_invert_toggle.h"

#include "engine/scene/type.h"
#include "engine/storage/log.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/control_manager.h"

namespace game {

void ControllerInvertToggle::Describe(engine::Type<ControllerInvertToggle>& type) {
  type.Operation("OnClick", &ControllerInvertToggle::OnClick)
      .Operation("ReadContent", &ControllerInvertToggle::ReadContent);
}
REGISTER_COMPONENT(ControllerInvertToggle, engine::Component);

void ControllerInvertToggle::OnEnable() {
  // A notice can reach ReadContent before the wait in Start has ended, so ReadContent checks for
  // the systems and the manager itself.
  ControlManager::OnControlManagerUpdated.Add(this, &ControllerInvertToggle::ReadContent);
}

void ControllerInvertToggle::OnDisable() {
  ControlManager::OnControlManagerUpdated.Remove(this, &ControllerInvertToggle::ReadContent);
}

void ControllerInvertToggle::Start() {
  if (dependeciesAreReady)
    ReadContent();
  else
    StartRoutine(WaitForTheGame());
}

engine::Routine ControllerInvertToggle::WaitForTheGame() {
  while (!GameSystems::isReady) co_await engine::NextFrame();
  dependeciesAreReady = true;
  ReadContent();
}

void ControllerInvertToggle::ReadContent() {
  ControlManager* controls = GameSystems::instance ? GameSystems::ControlManager() : nullptr;
  // Leaves componentIsReady as it was, and the next notice tries again.
  if (!controls) return;
  _inverted = controls->m_PrefersInvertedYAxisForCurrentScheme;
  componentIsReady = true;
}

void ControllerInvertToggle::OnClick() {
  engine::log::Info("ControllerInvertToggle OnClick");
  ControlManager* controls = GameSystems::instance ? GameSystems::ControlManager() : nullptr;
  // Clicks before the first successful read do nothing.
  if (!componentIsReady || !controls) return;
  engine::log::Info("Tickbox updated");
  // The manager's own value, whatever this button last read.
  _inverted = !controls->m_PrefersInvertedYAxisForCurrentScheme;
  // A preference of true is sent back as false and the other way round.
  controls->SetPlayerPreferenceForInvertedYAxis(_inverted);
}

}  // namespace game
