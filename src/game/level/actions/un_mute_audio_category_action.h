#pragma once

// An action that un-mutes an audio category with a fade; ready at once when the category was
// not muted, else after the fade when `waitForFadeToComplete` asks for it.

#include <string>

#include "engine/scene/routine.h"
#include "game/level/actions/state_action.h"

namespace game {

class UnMuteAudioCategoryAction : public StateAction {
 public:
  std::string categoryName;
  float fadeDuration = 0;  ///< Seconds.
  bool waitForFadeToComplete = false;

  void Execute() override;

  static void Describe(engine::Type<UnMuteAudioCategoryAction>& type);

 private:
  engine::Routine UnMute();
};

}  // namespace game
