/*
 * Finds one ship of the escort mission by index, hands it to the colour and cargo bar components
 * on the same object, and shows the widget while that ship is active. OnEnable starts the first
 * attempt as a routine that waits for the level; LateUpdate takes over the retries and sets the
 * transparency each frame. binding_ marks a routine in progress and keeps LateUpdate from starting
 * another.
 */
#include "game/ui/cargo/cargo_ship_widget.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/widget.h"
#include "game/level/missions/pirate_attack_mission.h"
#include "game/level/registry/level_systems.h"
#include "game/ui/cargo/cargo_hud_mission.h"
#include "game/ui/cargo/cargo_level_bar_linear.h"
#include "game/ui/cargo/destructible_object_health_widget_colour.h"
#include "game/world/objects/destructible_object.h"
#include "game/world/ships/cargo_ship.h"

namespace game {

void CargoShipWidget::Describe(engine::Type<CargoShipWidget>& type) {
  type.Field("cargoShipNumber", &CargoShipWidget::cargoShipNumber, "index in the mission's ships")
      .Field("velocityWidget", &CargoShipWidget::velocityWidget, "the speed gauge");
}
REGISTER_COMPONENT(CargoShipWidget, engine::Component);

void CargoShipWidget::SetAlpha(float alpha) {
  if (auto* widget = object().GetComponent<engine::Widget>()) widget->SetAlpha(alpha);
}

void CargoShipWidget::OnEnable() {
  SetAlpha(0);
  binding_ = false;
  if (!cargoShip) {
    binding_ = true;
    StartRoutine(Bind());
  }
}

engine::Routine CargoShipWidget::Bind() {
  co_await engine::Until([] { return LevelSystems::isReady; });
  TryBind();
}

void CargoShipWidget::TryBind() {
  PirateAttackMission* mission = CargoHudMission::Find();
  // A mission with 3 ships accepts 0 to 2; another number counts as no ship instead of reading
  // outside the list.
  bool known = mission && cargoShipNumber >= 0 &&
               cargoShipNumber < static_cast<int>(mission->cargoShips.size());
  // Without its ship the widget stays hidden; it tries again next frame.
  CargoShip* ship = known ? mission->cargoShips[cargoShipNumber].TryGet() : nullptr;
  if (ship) {
    cargoShip = ship;
    if (auto* colour = object().GetComponent<DestructibleObjectHealthWidgetColour>())
      colour->destructibleObject = ship->object().GetComponent<DestructibleObject>();
    if (auto* bar = object().GetComponent<CargoLevelBarLinear>()) bar->SetCargoShip(ship);
  }
  // Cleared whether or not a ship was found, since LateUpdate retries only while it is false.
  binding_ = false;
}

void CargoShipWidget::LateUpdate() {
  CargoShip* ship = cargoShip.TryGet();
  if (!ship) {
    // Once the level is ready a retry binds at once; a routine each frame would cost an
    // allocation every tick for a widget whose ship never comes.
    if (!binding_ && LevelSystems::isReady) {
      TryBind();
    } else if (!binding_) {
      // Set before the routine starts, so the following frames leave the wait to it.
      binding_ = true;
      StartRoutine(Bind());
    }
    // Even when TryBind has just succeeded this frame stays hidden, as the local pointer was read
    // before it; the next frame can show the widget.
    SetAlpha(0);
    return;
  }
  // An inactive ship hides the widget but stays bound, so the widget returns without a new search.
  if (!ship->isActiveAndEnabled()) {
    SetAlpha(0);
    return;
  }
  SetAlpha(1);
  if (engine::Widget* gauge = velocityWidget.TryGet())
    gauge->SetAlpha(ship->useDynamicSpeed ? 1 : 0);
}

}  // namespace game
