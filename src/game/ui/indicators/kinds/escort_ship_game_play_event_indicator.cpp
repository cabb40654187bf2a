/*
 * Points the placement at the last waypoint of the escorted ship's route and reports the indicator
 * as not needed once the escort stops being in progress. The first late update after
 * initialization looks up the target on `eventSender` and sets the pointing; later ones check the
 * state and keep the placement visible. `escortInitialized_` divides these two phases.
 */
#include "game/ui/indicators/kinds/escort_ship_game_play_event_indicator.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/objectives/kinds/escort_objective_target.h"
#include "game/ui/indicators/indicator_placement.h"
#include "game/world/navigation/waypoint_ai.h"

namespace game {

void EscortShipGamePlayEventIndicator::Describe(engine::Type<EscortShipGamePlayEventIndicator>&) {}
REGISTER_COMPONENT(EscortShipGamePlayEventIndicator, GamePlayEventIndicatorWithPlacement);

void EscortShipGamePlayEventIndicator::OnDisable() {
  GamePlayEventIndicatorWithPlacement::OnDisable();
  // Hidden with the whole HUD (a pause) it keeps pointing at the route's end.
  if (!object().activeSelf()) escortInitialized_ = false;
}

void EscortShipGamePlayEventIndicator::OnDestroy() {
  escort_ = nullptr;
  eventSender = nullptr;
  escortInitialized_ = false;
}

void EscortShipGamePlayEventIndicator::LateUpdate() {
  GamePlayEventIndicatorWithPlacement::LateUpdate();
  if (!initialized()) return;
  if (!escortInitialized_) {
    engine::SceneObject* sender = eventSender.TryGet();
    escort_ = sender ? sender->GetComponent<EscortObjectiveTarget>() : nullptr;
    EscortObjectiveTarget* escort = escort_.TryGet();
    WaypointAI* route = escort ? escort->_waypointAI.TryGet() : nullptr;
    engine::SceneObject* end = route ? route->GetEndWaypoint() : nullptr;
    if (IndicatorPlacement* where = placement(); where && end) where->SetPointAtGameObject(end);
    // Set even when the sender, its target or the route is missing: the binding is tried once, and
    // with no target the next late update reports the indicator as not needed.
    escortInitialized_ = true;
    return;
  }
  EscortObjectiveTarget* escort = escort_.TryGet();
  engine::SceneObject* sender = eventSender.TryGet();
  if (!sender || !sender->active() || !escort || !escort->object().active() ||
      escort->objectiveTargetState != ObjectiveState::InProgress) {
    SendOnIndicatorNotNeededEvent();
    return;
  }
  if (IndicatorPlacement* where = placement()) where->SetVisibilityFlagToTrue();
}

}  // namespace game
