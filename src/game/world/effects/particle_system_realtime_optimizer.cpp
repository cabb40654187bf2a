/*
 * Decides on every few frames whether a group of particle systems may emit. OnEnable turns the
 * authored limits into a squared distance and a longest frame time, and Update compares the camera
 * distance and a smoothed frame time with them. Both must pass for emission to be on, and state
 * records the outcome.
 */
#include "game/world/effects/particle_system_realtime_optimizer.h"

#include "engine/render/particle_system.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "game/core/systems/game_systems.h"
#include "game/ui/in_game_screen_object.h"
#include "game/ui/screen_manager.h"

namespace game {

namespace {

// One slow frame barely counts: at an average of 20 ms, a 60 ms frame raises it to 24 ms.
constexpr float kFrameTimeSmoothing = 0.1f;  // per checked frame

}  // namespace

void ParticleSystemRealtimeOptimizer::Describe(
    engine::Type<ParticleSystemRealtimeOptimizer>& type) {
  using C = ParticleSystemRealtimeOptimizer;
  type.Field("testEveryNthFrame", &C::testEveryNthFrame, "frames")
      .Field("frameRateThreshold", &C::frameRateThreshold, "frames per second")
      .Field("stopEmissionDistance", &C::stopEmissionDistance, "units")
      .Field("particleSystems", &C::particleSystems);
}
REGISTER_COMPONENT(ParticleSystemRealtimeOptimizer, engine::Component);

void ParticleSystemRealtimeOptimizer::OnCreate() {
  // A list filled in beforehand wins over the search through the children.
  if (!particleSystems.empty()) return;
  for (engine::ParticleSystem* system : object().GetComponentsInChildren<engine::ParticleSystem>())
    particleSystems.emplace_back(system);
}

void ParticleSystemRealtimeOptimizer::OnEnable() {
  _stopEmissionDistanceSquare = stopEmissionDistance * stopEmissionDistance;
  // A threshold of 30 allows about 0.033 s per frame.
  _maxAllowedDeltaTime = frameRateThreshold > 0 ? 1 / frameRateThreshold : 0.0f;
  // Starting from the current frame time spares the average a climb from zero.
  _lastCheckedDeltaTime = engine::Time::unscaledFrameTime();
}

void ParticleSystemRealtimeOptimizer::SetEmission(bool on) {
  for (const auto& entry : particleSystems)
    if (engine::ParticleSystem* system = entry.TryGet()) system->SetEmission(on);
}

void ParticleSystemRealtimeOptimizer::Update() {
  const ScreenManager* screens = ScreenManager::instance.TryGet();
  if (!GameSystems::isReady || !screens ||
      screens->currentScreenType != ScreenManager::ScreenTypes::Ingame) {
    // Just the state changes here; the systems keep the emission setting they had last.
    state = State::CulledNotIngame;
    return;
  }
  // The last known camera is kept while the screen names none.
  if (const InGameScreenObject* screen = screens->ingameScreen.TryGet();
      screen && screen->currentWorldCamera)
    _worldCameraTransform = screen->currentWorldCamera;
  const engine::SceneObject* camera = _worldCameraTransform.TryGet();
  if (!camera || !m_interwalUpdateHelper.ShoudlWeExecuteThisFrameForInterwal(testEveryNthFrame))
    return;
  _currentDistanceVector = camera->position() - object().position();
  _lastCheckedDeltaTime +=
      (engine::Time::unscaledFrameTime() - _lastCheckedDeltaTime) * kFrameTimeSmoothing;
  // The comparison is strict, so a stopEmissionDistance of 0 keeps the effects off at any
  // distance.
  const bool near =
      glm::dot(_currentDistanceVector, _currentDistanceVector) < _stopEmissionDistanceSquare;
  const bool fast = _lastCheckedDeltaTime <= _maxAllowedDeltaTime;
  SetEmission(near && fast);
  // When both tests fail, the frame rate is the reason given.
  state =
      near && fast ? State::Emitting : (!fast ? State::CulledDueToFPS : State::CulledDueToDistance);
}

}  // namespace game
