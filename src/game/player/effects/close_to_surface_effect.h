#pragma once

// The spray that the rotor's downwash whips up from the sea when the helicopter flies low. It
// sits on the sea straight below the helicopter (its parent), grows from a small puff to full
// size as the helicopter climbs towards the threshold, bursts spray a few times a second, and
// plays the spray sound while it runs.

#include <cstdint>
#include <string>

#include "engine/audio/sound_handle.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class CloseToSurfaceEffect : public engine::Component {
 public:
  bool isCloseToSurface = false;
  bool _previousCloseToSurface = false;
  float startThreshold = 60;  ///< Height of the parent below which the spray runs.
  float startScale = 0.2f;    ///< Scale of the effect at height 0.
  float emissionRate = 30;    ///< Bursts' base size; taken from the particle system's rate.
  float surfaceOffset = 0;    ///< World height of the effect.
  std::string audioItemName;
  engine::SoundHandle _audioObject;
  engine::Ref<engine::ParticleSystem> _particleSystem;
  bool _readyToEmit = false;
  // After a burst: the tick it came in and the game time from which the next may come.
  std::int64_t _burstTick = 0;
  double _nextBurstTime = 0;
  glm::vec3 _targetScale{1};  ///< The authored scale, reached at the threshold.
  float currentScalingAmount = 0;

  static void Describe(engine::Type<CloseToSurfaceEffect>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;
};

}  // namespace game
