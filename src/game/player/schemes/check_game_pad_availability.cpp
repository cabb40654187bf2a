/*
 * Polls the input assistant for a named game pad at fixed frame intervals, once a routine started
 * on enabling has seen the game systems ready.
 */
#include "game/player/schemes/check_game_pad_availability.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/input_device_manager.h"
#include "game/player/devices/engine_input_assistant.h"
#include "game/player/schemes/control_scheme.h"

namespace game {

void CheckGamePadAvailability::OnEnable() {
  _controlScheme = GetComponent<ControlScheme>();
  isAvailable = false;
  // Each enabling takes the next phase: with phase 3 the test in Update passes on frames 17, 37
  // and 57, since 17 + 3 = 20.
  framePhase_ = instances_++;
  StartRoutine(WaitForGameSystems());
}

engine::Routine CheckGamePadAvailability::WaitForGameSystems() {
  co_await engine::Until([] { return GameSystems::isReady; });
  _checkingEnabled = true;
}

void CheckGamePadAvailability::Update() {
  if (!_checkingEnabled || (engine::Time::frameCount() + framePhase_) % 20 != 0) return;
  InputDeviceManager* devices = GameSystems::InputDeviceManager();
  if (!devices) devices = InputDeviceManager::instance.TryGet();
  // The assistant held by the device manager comes first, then the singleton; with neither, the
  // pad counts as unavailable.
  EngineInputAssistant* assistant = devices ? devices->EngineInputAssistant.TryGet() : nullptr;
  if (!assistant) assistant = EngineInputAssistant::instance.TryGet();
  isAvailable = assistant && assistant->JoystickAvailable(engineJoystickName);
}

void CheckGamePadAvailability::Describe(engine::Type<CheckGamePadAvailability>& type) {
  type.Field("engineJoystickName", &CheckGamePadAvailability::engineJoystickName);
}
REGISTER_COMPONENT(CheckGamePadAvailability, engine::Component);

}  // namespace game
