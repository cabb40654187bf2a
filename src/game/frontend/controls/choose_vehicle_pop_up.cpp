/*
 * Keeps a pop-up list in step with the player's vehicles and turns a pick into
 * SelectVehicleByName. OnCreate looks up the player and the list, OnEnable and OnDisable tie and
 * untie their notices, and Start fills the list at once or polls each frame until the player is
 * ready. The flag componentIsReady tells a refill from a real pick.
 */
#include "game/frontend/controls/choose_vehicle_pop_up.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_popup_list.h"
#include "game/player/player_script.h"

namespace game {

void ChooseVehiclePopUp::Describe(engine::Type<ChooseVehiclePopUp>& type) {
  type.Operation("ReadContent", &ChooseVehiclePopUp::ReadContent);
}
REGISTER_COMPONENT(ChooseVehiclePopUp, engine::Component);

void ChooseVehiclePopUp::OnCreate() {
  if (engine::SceneObject* player = engine::World::Get().Find("Player"))
    if (PlayerScript* script = player->GetComponent<PlayerScript>()) _player = *script;
  if (engine::UIPopupList* list = object().GetComponent<engine::UIPopupList>()) list_ = *list;
}

void ChooseVehiclePopUp::OnEnable() {
  if (_player) _player->OnPlayerVehicleChange.Add(this, &ChooseVehiclePopUp::VehicleChanged);
  if (list_) list_->OnChanged.Add(this, &ChooseVehiclePopUp::Selected);
}

void ChooseVehiclePopUp::OnDisable() {
  if (_player) _player->OnPlayerVehicleChange.Remove(this, &ChooseVehiclePopUp::VehicleChanged);
  if (list_) list_->OnChanged.Remove(this, &ChooseVehiclePopUp::Selected);
}

void ChooseVehiclePopUp::Start() {
  // The flag starts false, so the wait is skipped only if it was set before Start.
  if (dependeciesAreReady)
    ReadContent();
  else
    StartRoutine(WaitForThePlayer());
}

engine::Routine ChooseVehiclePopUp::WaitForThePlayer() {
  engine::log::Info("ChooseVehiclePopUp waiting for the player");
  while (!_player || !_player->isReady) co_await engine::NextFrame();
  engine::log::Info("ChooseVehiclePopUp found the player");
  dependeciesAreReady = true;
  ReadContent();
}

void ChooseVehiclePopUp::VehicleChanged() {
  // The list's own change notice while it is refilled is not a choice.
  componentIsReady = false;
  ReadContent();
}

void ChooseVehiclePopUp::ReadContent() {
  if (!_player || !list_) return;
  list_->items = _player->GetVehicleNamesList();
  // With no current vehicle the list is refilled but no value is set.
  if (_player->currentVehicle) list_->SetValue(_player->currentVehicle->name());
  // Raised only after the items and value are in place; raising it earlier would let the refill's
  // own notice through Selected and select a vehicle.
  componentIsReady = true;
}

void ChooseVehiclePopUp::Selected(const std::string& name) {
  engine::log::Info("Vehicle selector: {}", name);
  if (componentIsReady && _player) _player->SelectVehicleByName(name);
}

}  // namespace game
