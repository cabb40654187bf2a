/*
 * Shows the player vehicle's health as a fraction on the progress bar of the same object. Enabling
 * subscribes to the vehicle's static hit event and fills the bar from the present health; after
 * that the event's handler moves it. The subscription is dropped on destruction, not on disabling.
 */
#include "game/ui/hud/player_health_bar_event_listener.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_progress_bar.h"
#include "game/core/systems/game_systems.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/progress/player_manager.h"

namespace game {

void PlayerHealthBarEventListener::Describe(engine::Type<PlayerHealthBarEventListener>&) {}
REGISTER_COMPONENT(PlayerHealthBarEventListener, engine::Component);

void PlayerHealthBarEventListener::OnEnable() {
  // Since disabling leaves the handler in place, it is removed before it is added, which keeps a
  // single subscription however often the object is enabled.
  PlayerVehicle::OnPlayerVehicleHit.Remove(this, &PlayerHealthBarEventListener::OnPlayerVehicleHit);
  PlayerVehicle::OnPlayerVehicleHit.Add(this, &PlayerHealthBarEventListener::OnPlayerVehicleHit);
  // The HUD outlives the levels: the bar starts from the helicopter as it is now, not from the
  // last hit of the level before.
  PlayerManager* players = GameSystems::PlayerManager();
  PlayerScript* player = players ? players->currentPlayer.TryGet() : nullptr;
  engine::SceneObject* vehicle = player ? player->currentVehicle.TryGet() : nullptr;
  auto* helicopter = vehicle ? vehicle->GetComponent<PlayerVehicle>() : nullptr;
  // Without a player, a vehicle or a positive maximum there is no fraction to show, and the bar
  // starts full.
  if (helicopter && helicopter->maximumHealthPoints > 0)
    OnPlayerVehicleHit(helicopter->currentHealthPoints,
                       static_cast<float>(helicopter->maximumHealthPoints));
  else if (auto* bar = object().GetComponent<engine::UIProgressBar>())
    bar->SetValueSilently(1);
}

void PlayerHealthBarEventListener::OnDestroy() {
  PlayerVehicle::OnPlayerVehicleHit.Remove(this, &PlayerHealthBarEventListener::OnPlayerVehicleHit);
}

void PlayerHealthBarEventListener::OnPlayerVehicleHit(float currentHealthPoints,
                                                      float maximumHealthPoints) {
  auto* bar = object().GetComponent<engine::UIProgressBar>();
  // 75 of 150 points gives 0.5; a maximum of 0 leaves the bar as it was instead of dividing by it.
  if (bar && maximumHealthPoints > 0)
    bar->SetValueSilently(currentHealthPoints / maximumHealthPoints);
}

}  // namespace game
