#pragma once

// Mutes an audio category, with a fade, when enabled.

#include <string>

#include "engine/scene/component.h"

namespace game {

class MuteAudioCategory : public engine::Component {
 public:
  std::string categoryName;
  float fadeDuration = 1;  ///< Seconds.

  static void Describe(engine::Type<MuteAudioCategory>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
