/*
 * Shows the throttle of the mission's first cargo ship on a progress bar. OnEnable looks the ship
 * up and keeps references to its WaypointAI and SimplePropulsion; Update reads the throttle while
 * both exist. The lookup is made only on enable, so the gauge follows that one ship until the
 * next.
 */
#include "game/ui/cargo/waypoint_ai_velocity_gui.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_progress_bar.h"
#include "game/level/missions/pirate_attack_mission.h"
#include "game/level/registry/level_systems.h"
#include "game/ui/cargo/cargo_hud_mission.h"
#include "game/world/navigation/simple_propulsion.h"
#include "game/world/navigation/waypoint_ai.h"
#include "game/world/ships/cargo_ship.h"

namespace game {

void WaypointAIVelocityGUI::Describe(engine::Type<WaypointAIVelocityGUI>& type) {
  type.Field("lowSpeedBaseValue", &WaypointAIVelocityGUI::lowSpeedBaseValue,
             "0..1 before the ship is known");
}
REGISTER_COMPONENT(WaypointAIVelocityGUI, engine::Component);

void WaypointAIVelocityGUI::OnEnable() {
  if (!LevelSystems::instance) return;
  PirateAttackMission* mission = CargoHudMission::Find();
  // The empty test has to come first, as calling front on an empty list is undefined.
  CargoShip* ship =
      mission && !mission->cargoShips.empty() ? mission->cargoShips.front().TryGet() : nullptr;
  if (!ship) return;
  waypointAI_ = ship->object().GetComponent<WaypointAI>();
  propulsion_ = ship->object().GetComponent<SimplePropulsion>();
  // The base value stands until Update has a throttle to show, and remains if the ship lacks
  // either component.
  if (auto* bar = object().GetComponent<engine::UIProgressBar>())
    bar->SetValueSilently(lowSpeedBaseValue);
}

void WaypointAIVelocityGUI::Update() {
  SimplePropulsion* propulsion = propulsion_.TryGet();
  auto* bar = object().GetComponent<engine::UIProgressBar>();
  // waypointAI_ serves only as a condition here; the value comes from the propulsion alone.
  if (waypointAI_ && propulsion && bar) bar->SetValueSilently(propulsion->CurrentThrottleLevel());
}

}  // namespace game
