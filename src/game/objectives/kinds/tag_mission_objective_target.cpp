/*
 * Latches a ring as tagged on the first trigger entry and raises its completion event once; a ring
 * authored as already tagged never raises it.
 */
#include "game/objectives/kinds/tag_mission_objective_target.h"

#include "engine/scene/field_codec.h"

namespace game {

void TagMissionObjectiveTarget::Describe(engine::Type<TagMissionObjectiveTarget>& type) {
  type.Field("tagged", &TagMissionObjectiveTarget::tagged);
}
REGISTER_COMPONENT(TagMissionObjectiveTarget, engine::Component);

void TagMissionObjectiveTarget::OnTriggerEnter(engine::Collider&) {
  if (tagged) return;
  tagged = true;
  OnObjectiveTargetCompleted.Raise(this);
}

}  // namespace game
