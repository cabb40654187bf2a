/*
 * Makes a target lockable when the lead enters this object's trigger while in its Idle state.
 */
#include "game/level/tutorial/aim_target_enabler.h"

#include "engine/physics/collider.h"
#include "engine/scene/field_codec.h"
#include "game/player/targeting/targeting_properties.h"
#include "game/world/navigation/waypoint_ai.h"

namespace game {

void AimTargetEnabler::Describe(engine::Type<AimTargetEnabler>& type) {
  type.Field("enablingWaypointAI", &AimTargetEnabler::enablingWaypointAI, "the lead")
      .Field("_targetProperties", &AimTargetEnabler::_targetProperties, "the target it enables");
}
REGISTER_COMPONENT(AimTargetEnabler, engine::Component);

void AimTargetEnabler::OnTriggerEnter(engine::Collider& other) {
  WaypointAI* lead = enablingWaypointAI.TryGet();
  // The lead is matched by object identity, so a collider sitting on any other object is ignored.
  // Its state is sampled at the moment of entry.
  if (!lead || &other.object() != &lead->object() || lead->state != WaypointAI::State::Idle) return;
  if (TargetingProperties* target = _targetProperties.TryGet()) target->targetIsActive = true;
}

}  // namespace game
