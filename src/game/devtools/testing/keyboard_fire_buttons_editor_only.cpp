#include "game/devtools/testing/keyboard_fire_buttons_editor_only.h"

#include "engine/input/input.h"
#include "engine/scene/field_codec.h"
#include "game/core/systems/game_systems.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"

namespace game {

void KeyboardFireButtonsEditorOnly::Describe(engine::Type<KeyboardFireButtonsEditorOnly>& type) {
  type.Field("weaponNumber", &KeyboardFireButtonsEditorOnly::weaponNumber, "weapon slot")
      .Field("mapToKey", &KeyboardFireButtonsEditorOnly::mapToKey, "the key that fires");
}
REGISTER_COMPONENT(KeyboardFireButtonsEditorOnly, engine::Component);

// The game systems may have become ready before this was enabled (a level opened later), so
// their readiness is looked at too, not only waited for.
void KeyboardFireButtonsEditorOnly::OnEnable() {
  GameSystems::OnGameSystemsAreReady.Add(this, &KeyboardFireButtonsEditorOnly::TakeVehicle);
  if (GameSystems::isReady) TakeVehicle();
}

void KeyboardFireButtonsEditorOnly::OnDisable() {
  GameSystems::OnGameSystemsAreReady.Remove(this, &KeyboardFireButtonsEditorOnly::TakeVehicle);
}

void KeyboardFireButtonsEditorOnly::TakeVehicle() {
  _playerVehicle = engine::Ref<PlayerVehicle>(PlayerScript::CurrentPlayerVehicle());
}

void KeyboardFireButtonsEditorOnly::Update() {
  PlayerVehicle* vehicle = _playerVehicle.TryGet();
  if (!vehicle) return;
  vehicle->FireButtonPress(weaponNumber,
                           engine::Input::Exists() && engine::Input::Get().GetKey(mapToKey));
}

}  // namespace game
