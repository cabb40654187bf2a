/*
 * Rewrites the route and motion settings of a waypoint-following unit on enabling, then restarts
 * it with them. OnEnable copies this component's own fields, not those of the nested record, and
 * the restart calls come after the copying.
 */
#include "game/level/tutorial/change_waypoint_ai_attributes.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/record.h"

namespace game {

void WaypointAIAttributes::Describe(engine::Type<WaypointAIAttributes>& type) {
  using W = WaypointAIAttributes;
  type.Field("moveShipToFirstWaypointAtStart", &W::moveShipToFirstWaypointAtStart)
      .Field("maximumVelocity", &W::maximumVelocity)
      .Field("turningSpeed", &W::turningSpeed)
      .Field("acceleration", &W::acceleration)
      .Field("slowDownToStandStillAtEnd", &W::slowDownToStandStillAtEnd)
      .Field("continueForwardAfterLastWaypoint", &W::continueForwardAfterLastWaypoint)
      .Field("mode", &W::mode)
      .Field("waypoints", &W::waypoints)
      .Field("sendUnitEnroute", &W::sendUnitEnroute);
}
REGISTER_RECORD(WaypointAIAttributes);

void ChangeWaypointAIAttributes::Describe(engine::Type<ChangeWaypointAIAttributes>& type) {
  using C = ChangeWaypointAIAttributes;
  type.Field("waypointAiAttributes", &C::waypointAiAttributes, "for level editing only")
      .Field("moveShipToFirstWaypointAtStart", &C::moveShipToFirstWaypointAtStart)
      .Field("newMaximumVelocity", &C::newMaximumVelocity)
      .Field("newTurningSpeed", &C::newTurningSpeed)
      .Field("newAcceleration", &C::newAcceleration)
      .Field("slowDownToStandStillAtEnd", &C::slowDownToStandStillAtEnd)
      .Field("continueForwardAfterLastWaypoint", &C::continueForwardAfterLastWaypoint)
      .Field("newMode", &C::newMode)
      .Field("waypointAI", &C::waypointAI, "the unit")
      .Field("newWaypoints", &C::newWaypoints, "the new route")
      .Field("sendUnitEnroute", &C::sendUnitEnroute, "sent on at once");
}
REGISTER_COMPONENT(ChangeWaypointAIAttributes, engine::Component);

void ChangeWaypointAIAttributes::OnEnable() {
  WaypointAI* unit = waypointAI.TryGet();
  if (!unit) return;
  // An empty list means that the unit keeps its present route, so this component cannot be used to
  // clear one.
  if (!newWaypoints.empty()) {
    unit->wayPoints.clear();
    for (const engine::Ref<engine::SceneObject>& waypoint : newWaypoints)
      unit->wayPoints.push_back(waypoint);
  }
  // From here on values are written unconditionally, with no "unchanged" setting. A component with
  // only newWaypoints filled in still passes a maximum velocity of 0, a turning speed of 0 and an
  // acceleration of 10.
  unit->slowDownToStandStillAtEnd = slowDownToStandStillAtEnd;
  unit->continueForwardAfterLastWaypoint = continueForwardAfterLastWaypoint;
  unit->moveShipToFirstWaypointAtStart = moveShipToFirstWaypointAtStart;
  unit->mode = newMode;
  unit->SetMaximumVelocity(newMaximumVelocity);
  unit->turningSpeed = newTurningSpeed;
  unit->SetAcceleration(newAcceleration);
  // Follows the assignments so that the unit is reset onto the new route and not the one it was
  // flying.
  unit->ResetComponent();
  unit->Initialize();
  // Comes last, as the unit has to be set up again before it is sent off.
  if (sendUnitEnroute) unit->Enroute();
}

}  // namespace game
