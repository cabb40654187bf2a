#pragma once

// Plays the audio item "MyAudioItem" as it starts, to hear that sound works in a test scene.

#include "engine/scene/component.h"

namespace game {

class SoundKitTestScript : public engine::Component {
 public:
  static void Describe(engine::Type<SoundKitTestScript>& type);

 protected:
  void Start() override;
};

}  // namespace game
