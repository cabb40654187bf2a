/*
 * Runs the life cycle its derived settings share: Start reads at once or after a frame-by-frame
 * wait for GameSystems, and control notices lead to a new read. A derived class supplies
 * ReadContent and raises componentIsReady there.
 */
#include "game/frontend/controls/control_pane_setting.h"

#include "engine/storage/log.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/control_manager.h"

namespace game {

void ControlPaneSetting::OnEnable() {
  ControlManager::OnControlManagerUpdated.Add(this, &ControlPaneSetting::ControlsUpdated);
}

void ControlPaneSetting::OnDisable() {
  ControlManager::OnControlManagerUpdated.Remove(this, &ControlPaneSetting::ControlsUpdated);
}

void ControlPaneSetting::Start() {
  if (dependeciesAreReady)
    ReadContent();
  else
    StartRoutine(WaitForTheGame());
}

engine::Routine ControlPaneSetting::WaitForTheGame() {
  while (!GameSystems::isReady) {
    engine::log::Info("{} waiting for the game systems", name_);
    co_await engine::NextFrame();
  }
  dependeciesAreReady = true;
  ReadContent();
}

void ControlPaneSetting::ControlsUpdated() {
  // Notices before the first successful read are dropped, so ReadContent is not run by them while
  // the wait is still on.
  if (componentIsReady) ReadContent();
}

}  // namespace game
