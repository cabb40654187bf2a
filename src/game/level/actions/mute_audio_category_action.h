#pragma once

// An action that mutes an audio category with a fade, and is ready at once or, with
// `waitForFadeToFinish`, once the category has gone silent.

#include <string>

#include "engine/scene/routine.h"
#include "game/level/actions/state_action.h"

namespace game {

class MuteAudioCategoryAction : public StateAction {
 public:
  bool waitForFadeToFinish = false;
  std::string categoryName;
  float fadeDuration = 0;  ///< Seconds.

  void Execute() override;

  static void Describe(engine::Type<MuteAudioCategoryAction>& type);

 private:
  engine::Routine Mute();
};

}  // namespace game
