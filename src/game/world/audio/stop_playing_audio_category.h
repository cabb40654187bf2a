#pragma once

// Stops everything an audio category plays, with a fade, when enabled.

#include <string>

#include "engine/scene/component.h"

namespace game {

class StopPlayingAudioCategory : public engine::Component {
 public:
  std::string categoryName;
  float fadeDuration = 0;  ///< Seconds.

  static void Describe(engine::Type<StopPlayingAudioCategory>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
