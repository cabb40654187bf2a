#pragma once

// Announces an achievement when its state object is entered after a successful mission, once;
// `Completed` announces it again whenever it is called.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"

namespace game {

class AchievementObjective : public engine::Component {
 public:
  enum class State { NotStarted = 0, InProgress = 1, Completed = 2 };

  std::string achievementID;
  float progress = 0;  ///< 100 once announced.
  State state = State::NotStarted;

  void Completed();

  static void Describe(engine::Type<AchievementObjective>& type);

 protected:
  void OnEnable() override;
};
ENUM_NAMES(AchievementObjective::State, NotStarted, InProgress, Completed);

}  // namespace game
