/*
 * Registers a component that carries a race's sound names and lap notification prefab, and binds
 * its four fields by name so that they can be authored; it has no behaviour of its own.
 */
#include "game/objectives/race/race_objective_target_notifications.h"

#include "engine/scene/field_codec.h"

namespace game {

void RaceObjectiveTargetNotifications::Describe(
    engine::Type<RaceObjectiveTargetNotifications>& type) {
  type.Field("checkpointClearedSound", &RaceObjectiveTargetNotifications::checkpointClearedSound)
      .Field("lapNotificationPrefab", &RaceObjectiveTargetNotifications::lapNotificationPrefab)
      .Field("finishLineSound", &RaceObjectiveTargetNotifications::finishLineSound)
      .Field("countDownSoundSequence", &RaceObjectiveTargetNotifications::countDownSoundSequence);
}
REGISTER_COMPONENT(RaceObjectiveTargetNotifications, engine::Component);

}  // namespace game
