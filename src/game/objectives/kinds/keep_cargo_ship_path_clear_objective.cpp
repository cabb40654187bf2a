/*
 * Sets the objective's priority from the distance between the cargo ship and the target the player
 * works on. Initialization squares both thresholds and gives the ship's radar a link back to this
 * objective; updates then compare squared distances, which saves a square root per frame.
 */
#include "game/objectives/kinds/keep_cargo_ship_path_clear_objective.h"

#include <glm/geometric.hpp>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/objectives/targets/player_objective_target.h"
#include "game/world/ships/cargo_ship.h"
#include "game/world/ships/waypoint_ai_path_scanner.h"

namespace game {

void KeepCargoShipPathClearObjective::Describe(
    engine::Type<KeepCargoShipPathClearObjective>& type) {
  type.Field("enableShipRadarOnInitialization",
             &KeepCargoShipPathClearObjective::enableShipRadarOnInitialization)
      .Field("highPriorityThreshold", &KeepCargoShipPathClearObjective::highPriorityThreshold,
             "world units")
      .Field("lowPriorityThreshold", &KeepCargoShipPathClearObjective::lowPriorityThreshold,
             "world units")
      .Field("highPriority", &KeepCargoShipPathClearObjective::highPriority)
      .Field("lowPriority", &KeepCargoShipPathClearObjective::lowPriority);
}
REGISTER_COMPONENT(KeepCargoShipPathClearObjective, PlayerObjective);

void KeepCargoShipPathClearObjective::InitializeCargoShipObjective() {
  // Squared only here, so a threshold changed afterwards has no effect until this runs again.
  m_highThresholdSq = highPriorityThreshold * highPriorityThreshold;
  m_lowThresholdSq = lowPriorityThreshold * lowPriorityThreshold;
  PlayerObjective::InitializeCargoShipObjective();
  CargoShip* ship = cargoShip.TryGet();
  if (!ship) return;
  // Linked before the radar is switched on below, so the radar already has its objective by then.
  if (WaypointAIPathScanner* radar = ship->radar.TryGet()) radar->playerObjective = this;
  if (enableShipRadarOnInitialization) ship->SetRadarActiveState(true);
}

void KeepCargoShipPathClearObjective::Update() {
  // Replaces the base's progress step on purpose: priority is what this objective tracks.
  if (state != ObjectiveState::InProgress) return;
  const CargoShip* ship = cargoShip.TryGet();
  const PlayerObjectiveTarget* current = currentObjectiveTarget.TryGet();
  if (!ship || !current) return;
  const glm::vec3 offset = ship->object().position() - current->object().position();
  const float distanceSq = glm::dot(offset, offset);
  // Holds between the thresholds and exactly on either. By default, 2000 units gives 4,000,000,
  // between 2,250,000 and 9,000,000, so the start priority stays.
  int priority = settings.startPriority;
  if (distanceSq < m_highThresholdSq) {
    priority = highPriority;
  } else if (distanceSq > m_lowThresholdSq) {
    priority = lowPriority;
  }
  SetCurrentPriority(priority);
}

}  // namespace game
