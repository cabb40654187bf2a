/*
 * Publishes its achievement when enabled after a successful mission, and marks itself completed so
 * that enabling it again stays silent.
 */
#include "game/progress/detectors/achievement_objective.h"

#include "engine/scene/field_codec.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/services/i_message_service.h"
#include "game/core/services/messages/achievement_completed_message.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"

namespace game {

namespace {

// A percentage for this component's own field; the published message counts a full completion as
// 1.
constexpr float kAnnouncedProgress = 100;

}  // namespace

void AchievementObjective::Describe(engine::Type<AchievementObjective>& type) {
  type.Field("achievementID", &AchievementObjective::achievementID)
      .Operation("Completed", &AchievementObjective::Completed);
}
REGISTER_COMPONENT(AchievementObjective, engine::Component);

void AchievementObjective::OnEnable() {
  const MissionManager* mission = LevelSystems::MissionManager();
  // Without a mission manager nothing is announced, and a later enable can still do it.
  if (mission && mission->CheckSuccess() && state != State::Completed) Completed();
}

void AchievementObjective::Completed() {
  progress = kAnnouncedProgress;
  // Set before publishing, and also when there is no message service.
  state = State::Completed;
  if (IMessageService* messages = DependencyLocator::Get<IMessageService>()) {
    messages->Publish(AchievementCompletedMessage(achievementID, 1));
  }
}

}  // namespace game
