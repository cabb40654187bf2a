#pragma once

// Stops the game and quietens it while its panel shows: the options panel over a level, for
// instance. Kept off the pause screen itself, whose options would otherwise restart time.

#include "engine/scene/component.h"

namespace game {

class PauseAndMuteSound : public engine::Component {
 public:
  bool muteMusic = true;
  bool muteSFX = true;
  float fadeDuration = 1;  ///< Seconds of the mute and un-mute fades.

  static void Describe(engine::Type<PauseAndMuteSound>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply(bool pause);
};

}  // namespace game
