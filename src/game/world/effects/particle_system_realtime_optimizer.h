#pragma once

// Switches a group of particle effects off while the in-game camera is far from them or the
// frame rate is low, testing only every few frames; live particles are left to finish.

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "game/core/helpers/interwal_update_helper.h"

namespace engine {
class ParticleSystem;
}

namespace game {

enum class ParticleSystemRealtimeOptimizerState {
  CulledNotIngame = 0,
  CulledDueToFPS = 1,
  CulledDueToDistance = 2,
  Emitting = 3,
};
ENUM_NAMES(ParticleSystemRealtimeOptimizerState, CulledNotIngame, CulledDueToFPS,
           CulledDueToDistance, Emitting);

class ParticleSystemRealtimeOptimizer : public engine::Component {
 public:
  using State = ParticleSystemRealtimeOptimizerState;

  State state = State::CulledNotIngame;
  int testEveryNthFrame = 5;
  float frameRateThreshold = 30;   ///< Frames per second below which the effects stop.
  float stopEmissionDistance = 0;  ///< World units.
  std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;

  static void Describe(engine::Type<ParticleSystemRealtimeOptimizer>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

 private:
  void SetEmission(bool on);

  engine::Ref<engine::SceneObject> _worldCameraTransform;
  float _stopEmissionDistanceSquare = 0;
  float _maxAllowedDeltaTime = 0;   // seconds
  float _lastCheckedDeltaTime = 0;  // seconds, smoothed
  glm::vec3 _currentDistanceVector{0};
  InterwalUpdateHelper m_interwalUpdateHelper;
};

}  // namespace game
