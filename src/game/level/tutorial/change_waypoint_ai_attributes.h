#pragma once

// Gives a waypoint-navigating unit a new route and motion when enabled, resets it onto that
// route and, if asked, sends it on at once. The flight school steers its lead ship with it.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/world/navigation/waypoint_ai.h"

namespace game {

/// The same route settings as a record; kept for level editing, not read in play.
struct WaypointAIAttributes {
  bool moveShipToFirstWaypointAtStart = false;
  float maximumVelocity = 0;
  float turningSpeed = 0;
  float acceleration = 10;
  bool slowDownToStandStillAtEnd = false;
  bool continueForwardAfterLastWaypoint = false;
  WaypointAI::Mode mode = WaypointAI::Mode::OnCommand;
  std::vector<engine::Ref<engine::SceneObject>> waypoints;
  bool sendUnitEnroute = false;

  static void Describe(engine::Type<WaypointAIAttributes>& type);
};

class ChangeWaypointAIAttributes : public engine::Component {
 public:
  WaypointAIAttributes waypointAiAttributes;
  bool moveShipToFirstWaypointAtStart = false;
  float newMaximumVelocity = 0;
  float newTurningSpeed = 0;
  float newAcceleration = 10;
  bool slowDownToStandStillAtEnd = false;
  bool continueForwardAfterLastWaypoint = false;
  WaypointAI::Mode newMode = WaypointAI::Mode::OnCommand;
  engine::Ref<WaypointAI> waypointAI;
  std::vector<engine::Ref<engine::SceneObject>> newWaypoints;  ///< Empty entries are kept.
  bool sendUnitEnroute = false;

  static void Describe(engine::Type<ChangeWaypointAIAttributes>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
