#pragma once

// Race notification settings kept with a race for authoring; nothing reads them.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class RaceObjectiveTargetNotifications : public engine::Component {
 public:
  std::string checkpointClearedSound;
  engine::Ref<engine::SceneObject> lapNotificationPrefab;
  std::string finishLineSound;
  std::vector<std::string> countDownSoundSequence;

  static void Describe(engine::Type<RaceObjectiveTargetNotifications>& type);
};

}  // namespace game
