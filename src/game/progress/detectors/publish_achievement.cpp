/*
 * Looks the message service up on each call and publishes the id with progress 1; without a
 * service the feat is dropped silently.
 */
#include "game/progress/detectors/publish_achievement.h"

#include "game/core/services/dependency_locator.h"
#include "game/core/services/i_message_service.h"
#include "game/core/services/messages/achievement_completed_message.h"

namespace game {

void PublishAchievement(const std::string& shortID) {
  if (IMessageService* messages = DependencyLocator::Get<IMessageService>()) {
    messages->Publish(AchievementCompletedMessage(shortID, 1));
  }
}

}  // namespace game
