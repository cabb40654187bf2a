#pragma once

// Sparks, smoke, spray and debris: camera-facing puffs that are born at the object, fly, grow or
// shrink, change colour over their life and die. They live in game time, also without a window,
// so their number and lifetimes can be checked in a test. Systems below this one (its children)
// play, stop and clear with it. The particles follow the object's scale at birth.
//
// Stopping emission lets live particles finish; `Stop` does the same and `Clear` removes them.

#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/color.h"
#include "engine/render/texture.h"
#include "engine/render/world_vertex.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  float rate = 10;        ///< Particles a second while emitting.
  float lifetime = 1.5f;  ///< Seconds a particle lives.
  float speed = 5;        ///< Units a second at birth, along the object's forward axis.
  float spread = 25;      ///< Degrees of the cone they leave in.
  float startSize = 1;    ///< Units across at birth.
  float endSize = 2;      ///< Units across at death.
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 0};
  float gravity = 0;       ///< Units a second squared, downwards.
  float drag = 0;          ///< Share of speed lost a second.
  int maxParticles = 200;  ///< At the highest quality; half at the lowest.
  bool playOnEnable = true;
  bool emitting = true;   ///< Off: no new particles, live ones finish.
  float duration = 0;     ///< Seconds of emission per play; 0 emits until stopped.
  bool additive = false;  ///< Glows (fire, tracers) instead of covering (smoke).

  Asset<Texture> texture;  ///< content/textures/<path>.png; none: a soft round puff.

  static void Describe(Type<ParticleSystem>& type);

  void Play();
  /// Ends emission; live particles finish their lives.
  void Stop();
  /// Removes every live particle.
  void Clear();
  /// Emits `count` particles now, whether emission is on or not.
  void Emit(int count);
  /// Switches emission alone, without stopping or clearing.
  void SetEmission(bool on) { emitting = on; }
  /// Seconds since the last play; setting 0 restarts the emission clock.
  float time() const { return time_; }
  void SetTime(float seconds) { time_ = std::max(seconds, 0.0f); }

  bool isPlaying() const { return playing_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  /// Advances the particles by `seconds` of game time (Update does this each tick).
  void Simulate(float seconds);
  /// Billboards facing the camera at `eye`, with `right` and `up` its axes. Those that lie wholly
  /// outside one of `planes` (the view's sides, each with xyz of unit length, inside where
  /// dot(xyz, p) + w >= 0) are left out: they would show nowhere.
  void AppendGeometry(std::vector<WorldVertex>& out, glm::vec3 right, glm::vec3 up,
                      std::span<const glm::vec4> planes = {}) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float age;
    float lifetime;
    float scale;
    float spin;
  };
  template <typename F>
  void ForEachInTree(F&& call);
  void Spawn();
  int capacity() const;

  std::vector<Particle> particles_;
  float time_ = 0;
  float owed_ = 0;  // fractional particles carried to the next tick
  bool playing_ = false;
};

}  // namespace engine
