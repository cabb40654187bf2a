/*
 * Publishes its achievement each time it is enabled after a successful mission; it keeps no state
 * of its own between enables.
 */
#include "game/progress/detectors/earned_wings.h"

#include "engine/scene/field_codec.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/services/i_message_service.h"
#include "game/core/services/messages/achievement_completed_message.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"

namespace game {

void EarnedWings::Describe(engine::Type<EarnedWings>& type) {
  type.Field("shortID", &EarnedWings::shortID).Operation("Completed", &EarnedWings::Completed);
}
REGISTER_COMPONENT(EarnedWings, engine::Component);

void EarnedWings::OnEnable() {
  const MissionManager* mission = LevelSystems::MissionManager();
  // No mission manager counts as no success.
  if (mission && mission->CheckSuccess()) Completed();
}

// Repeats are left to the receiver: Achievements announces an earned id again but does not record
// it twice.
void EarnedWings::Completed() {
  if (IMessageService* messages = DependencyLocator::Get<IMessageService>()) {
    messages->Publish(AchievementCompletedMessage(shortID, 1));
  }
}

}  // namespace game
