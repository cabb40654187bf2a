#pragma once

// Hands the one world audio listener over between camera rigs: the rig whose camera comes on
// listens, and when the last one goes off the menu's listener takes over again.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioListener;
}

namespace game {

class AudioListenerController : public engine::Component {
 public:
  engine::Ref<engine::AudioListener> MenuAudioListener;

  /// The listener used when no world camera listens.
  static inline engine::Ref<engine::AudioListener> defaultAudioListener;
  /// The world listener now in use, or none.
  static inline engine::Ref<engine::AudioListener> currentAudioListener;

  static void EnableWorldAudioLister(engine::AudioListener* newAudioListener);
  /// Only when `oldAudioListener` is the current one: back to the default listener.
  static void DisableWorldAudioLister(engine::AudioListener* oldAudioListener);

  static void Describe(engine::Type<AudioListenerController>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
