#pragma once

// An `AudioListener` is where the player's ears are: usually on the camera. The first enabled
// one in activation order is heard from; with none enabled, sound goes on from the last pose
// heard from, so switching cameras never cuts the sound.

#include "engine/scene/component.h"

namespace engine {

class AudioListener : public Component {
 public:
  /// Enabled listeners, in the order they were enabled.
  static const std::vector<AudioListener*>& enabledListeners();

  static void Describe(Type<AudioListener>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
