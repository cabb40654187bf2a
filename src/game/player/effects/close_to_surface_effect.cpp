#include "game/player/effects/close_to_surface_effect.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/math/rounding.h"
#include "engine/render/particle_system.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"

namespace game {

namespace {
constexpr float kSoundFadeSeconds = 5;
}

void CloseToSurfaceEffect::OnEnable() {
  _particleSystem = GetComponent<engine::ParticleSystem>();
  if (engine::ParticleSystem* particles = _particleSystem.TryGet()) {
    particles->SetEmission(false);
    emissionRate = particles->rate;
  }
  _readyToEmit = true;
  _targetScale = object().localScale();
}

void CloseToSurfaceEffect::OnDisable() {
  // A helicopter parked or reset while low must not leave the spray hissing.
  _audioObject.Stop();
  _audioObject = {};
  isCloseToSurface = false;
}

void CloseToSurfaceEffect::Update() {
  _previousCloseToSurface = isCloseToSurface;
  const engine::SceneObject* parent = object().parent();
  const glm::vec3 above = parent ? parent->position() : object().position();
  const float height = above.y;
  if (height >= startThreshold || startThreshold <= 0) {
    isCloseToSurface = false;
    if (_previousCloseToSurface) {
      _audioObject.Stop(kSoundFadeSeconds);
      _audioObject = {};
    }
    return;
  }
  isCloseToSurface = true;
  currentScalingAmount = height / startThreshold;
  const float t = std::clamp(currentScalingAmount, 0.0f, 1.0f);
  object().SetLocalScale(glm::mix(glm::vec3(startScale), _targetScale, t));
  object().SetPosition(glm::vec3(above.x, surfaceOffset, above.z));
  if (_readyToEmit) {
    // Below the sea the sum turns negative: no spray comes out of the water.
    const float burst =
        engine::RoundHalfEven(emissionRate * (1 - height / startThreshold) * currentScalingAmount);
    if (engine::ParticleSystem* particles = _particleSystem.TryGet(); particles && burst > 0)
      particles->Emit(static_cast<int>(burst));
    if (emissionRate > 0) {
      _readyToEmit = false;
      _burstTick = engine::Time::frameCount();
      _nextBurstTime = engine::Time::gameTime() + static_cast<double>(1 / emissionRate);
    }
  }
  if (!_previousCloseToSurface && engine::Audio::Exists())
    _audioObject = engine::Audio::Get().PlayAttached(audioItemName, object());
}

// The pause between bursts ends as a timed wait would: in a later tick, once its game time has
// come, so the next tick's update may emit again. Timed here, it costs no allocation per burst.
void CloseToSurfaceEffect::LateUpdate() {
  constexpr double kSlack = 1e-6;
  if (!_readyToEmit && engine::Time::frameCount() > _burstTick &&
      engine::Time::gameTime() + kSlack >= _nextBurstTime)
    _readyToEmit = true;
}

void CloseToSurfaceEffect::Describe(engine::Type<CloseToSurfaceEffect>& type) {
  type.Field("startThreshold", &CloseToSurfaceEffect::startThreshold)
      .Field("startScale", &CloseToSurfaceEffect::startScale)
      .Field("surfaceOffset", &CloseToSurfaceEffect::surfaceOffset)
      .Field("audioItemName", &CloseToSurfaceEffect::audioItemName);
}
REGISTER_COMPONENT(CloseToSurfaceEffect, engine::Component);

}  // namespace game
