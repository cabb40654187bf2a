#pragma once

// Lists every active audio listener of the loaded scenes while enabled, to see where more than
// one ear is open.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioListener;
}

namespace game {

class AudioListenerFinder : public engine::Component {
 public:
  std::vector<engine::Ref<engine::AudioListener>> audioListeners;

  static void Describe(engine::Type<AudioListenerFinder>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
