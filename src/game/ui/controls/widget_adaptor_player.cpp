/*
 * Lists the vehicle names of the object called "Player" and selects the picked one by name. The
 * player is looked up once, in OnCreate; OnEnable subscribes to its vehicle changes and so relies
 * on that lookup. The first fill waits until the player is ready, and later ones follow its change
 * event.
 */
#include "game/ui/controls/widget_adaptor_player.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_popup_list.h"
#include "game/player/player_script.h"

namespace game {

void WidgetAdaptorPlayer::Describe(engine::Type<WidgetAdaptorPlayer>& type) {
  type.Operation("OnSelectionChange", &WidgetAdaptorPlayer::OnSelectionChange);
}
REGISTER_COMPONENT(WidgetAdaptorPlayer, engine::Component);

void WidgetAdaptorPlayer::OnCreate() {
  if (engine::SceneObject* found = engine::World::Get().Find("Player"))
    player_ = found->GetComponent<PlayerScript>();
  if (auto* list = object().GetComponent<engine::UIPopupList>())
    list->OnChanged.Add(this, &WidgetAdaptorPlayer::OnSelectionChange);
}

void WidgetAdaptorPlayer::OnEnable() {
  if (PlayerScript* player = player_.TryGet())
    player->OnPlayerVehicleChange.Add(this, &WidgetAdaptorPlayer::OnPlayerVehicleChange);
}

void WidgetAdaptorPlayer::OnDisable() {
  if (PlayerScript* player = player_.TryGet())
    player->OnPlayerVehicleChange.Remove(this, &WidgetAdaptorPlayer::OnPlayerVehicleChange);
}

void WidgetAdaptorPlayer::Start() {
  if (dependeciesAreReady)
    Fill();
  else
    StartRoutine(WaitForPlayer());
}

engine::Routine WidgetAdaptorPlayer::WaitForPlayer() {
  engine::log::Info("WidgetAdaptorPlayer waiting for the player");
  // The reference is tested before isReady is read, so with no player the condition is simply
  // false and the routine goes on waiting.
  co_await engine::Until([this] { return player_ && player_->isReady; });
  dependeciesAreReady = true;
  Fill();
}

void WidgetAdaptorPlayer::Fill() {
  PlayerScript* player = player_.TryGet();
  auto* list = object().GetComponent<engine::UIPopupList>();
  if (!player || !list) return;
  list->items = player->GetVehicleNamesList();
  if (engine::SceneObject* vehicle = player->currentVehicle.TryGet())
    list->SetValue(vehicle->name());
  componentIsReady = true;
}

void WidgetAdaptorPlayer::OnPlayerVehicleChange() {
  // Cleared so that a change reported by SetValue inside Fill is not taken for a pick, which would
  // ask the player to select the vehicle it has just changed to. Fill sets the flag again at its
  // end; if it returns early, picks stay ignored.
  componentIsReady = false;
  Fill();
}

void WidgetAdaptorPlayer::OnSelectionChange(const std::string& selectedItemName) {
  engine::log::Info("WidgetAdaptorPlayer selected {}", selectedItemName);
  if (PlayerScript* player = player_.TryGet(); player && componentIsReady)
    player->SelectVehicleByName(selectedItemName);
}

}  // namespace game
