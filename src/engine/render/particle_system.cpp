/*
 * Simulates particles on the CPU and turns them into camera-facing triangles. Update hands the
 * frame time to Simulate, which moves and ages the live particles, removes the dead and then,
 * while the system is playing and emitting, spawns what the rate has earned. Each particle carries
 * its own position and velocity, so moving the object later does not drag it along. Play, Stop and
 * Clear go through the object's tree, while Emit and Simulate act on this system alone.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/render/quality.h"
#include "engine/render/render_registry.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  type.Field("rate", &ParticleSystem::rate, "particles a second")
      .Field("lifetime", &ParticleSystem::lifetime, "seconds")
      .Field("speed", &ParticleSystem::speed, "units a second")
      .Field("spread", &ParticleSystem::spread, "degrees")
      .Field("startSize", &ParticleSystem::startSize, "units")
      .Field("endSize", &ParticleSystem::endSize, "units")
      .Field("startColor", &ParticleSystem::startColor)
      .Field("endColor", &ParticleSystem::endColor)
      .Field("gravity", &ParticleSystem::gravity, "units/s², downwards")
      .Field("drag", &ParticleSystem::drag, "share of speed lost a second")
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("playOnEnable", &ParticleSystem::playOnEnable)
      .Field("emitting", &ParticleSystem::emitting)
      .Field("duration", &ParticleSystem::duration, "seconds, 0 = until stopped")
      .Field("additive", &ParticleSystem::additive)
      .Field("texture", &ParticleSystem::texture, "content/textures/<path>.png")
      .Operation("Play", &ParticleSystem::Play)
      .Operation("Stop", &ParticleSystem::Stop)
      .Operation("Clear", &ParticleSystem::Clear)
      .Operation("Emit", &ParticleSystem::Emit);
}
REGISTER_COMPONENT(ParticleSystem, Component);

template <typename F>
void ParticleSystem::ForEachInTree(F&& call) {
  for (ParticleSystem* system : object().GetComponentsInChildren<ParticleSystem>(true))
    call(*system);
}

void ParticleSystem::OnEnable() {
  RenderRegistry::Add(this);
  // Without playOnEnable the playing state and clock stay as they were; live particles are kept in
  // both cases.
  if (playOnEnable) {
    playing_ = true;
    time_ = 0;
  }
}

void ParticleSystem::OnDisable() { RenderRegistry::Remove(this); }

void ParticleSystem::Play() {
  ForEachInTree([](ParticleSystem& s) {
    s.playing_ = true;
    // Play also undoes an earlier SetEmission(false).
    s.emitting = true;
    s.time_ = 0;
  });
}

void ParticleSystem::Stop() {
  ForEachInTree([](ParticleSystem& s) {
    s.playing_ = false;
    // Drops the fraction of a particle still owed, so the next play starts counting from nothing.
    s.owed_ = 0;
  });
}

void ParticleSystem::Clear() {
  ForEachInTree([](ParticleSystem& s) { s.particles_.clear(); });
}

// Never below 1. With maxParticles at 200 and a scale of 0.5 it gives 100; a drop in quality
// removes no live particles, it only blocks births until enough have died.
int ParticleSystem::capacity() const {
  return std::max(1, static_cast<int>(std::lround(maxParticles * Quality::particleScale())));
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
  // Births over the limit are dropped silently, so Emit may add fewer than it was asked for.
  if (static_cast<int>(particles_.size()) >= capacity()) return;
  Random& random = World::Get().visualRandom();
  const glm::vec3 scale = object().lossyScale();
  // The largest axis gives one size for the whole particle, and the absolute values keep a
  // mirrored object from making it negative.
  const float size = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  // A direction inside the cone round the forward axis, evenly over its cap.
  const float cone = glm::radians(std::clamp(spread, 0.0f, 180.0f));
  // Area on a sphere grows evenly with the cosine, so the cosine is drawn evenly; drawing the
  // angle itself would crowd the middle. `spread` is measured from the axis to the cone's edge: at
  // 60 degrees a draw of 0.5 gives 1 - 0.5 * (1 - 0.5) = 0.75, about 41 degrees off the axis.
  const float cosAngle = 1.0f - random.Range(0.0f, 1.0f) * (1.0f - std::cos(cone));
  const float sinAngle = std::sqrt(std::max(0.0f, 1.0f - cosAngle * cosAngle));
  const float turn = random.Range(0.0f, 6.2831853f);
  const glm::vec3 local(sinAngle * std::cos(turn), sinAngle * std::sin(turn), cosAngle);
  const glm::vec3 direction = object().TransformDirection(local);
  // Lifetimes vary by 15 percent either way, so a burst does not vanish all at once: 1.5 seconds
  // becomes 1.275 to 1.725.
  particles_.push_back(Particle{object().position(), direction * speed * size, 0.0f,
                                lifetime * random.Range(0.85f, 1.15f), size,
                                random.Range(0.0f, 6.2831853f)});
}

void ParticleSystem::Update() { Simulate(Time::frameTime()); }

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0) return;
  for (Particle& p : particles_) {
    p.age += seconds;
    p.velocity.y -= gravity * seconds;
    // The floor at 0 makes a long step stop the particle instead of reversing it: drag 3 over 0.5
    // seconds would give a factor of -0.5.
    p.velocity *= std::max(0.0f, 1.0f - drag * seconds);
    p.position += p.velocity * seconds;
  }
  // Removal comes before emission, so the dead free their places for this step's births, and
  // newborns are first drawn at age 0.
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
  // Only emission depends on playing; the live particles above have already moved.
  if (!playing_) return;
  time_ += seconds;
  if (duration > 0 && time_ >= duration) {
    playing_ = false;
    return;
  }
  if (!emitting) return;
  // Carries fractions between steps: rate 10 at 0.04 seconds owes 0.4, 0.8, then 1.2, which emits
  // one and keeps 0.2. Births refused at capacity are not owed again.
  owed_ += rate * seconds;
  const int count = static_cast<int>(owed_);
  owed_ -= static_cast<float>(count);
  Emit(count);
}

void ParticleSystem::AppendGeometry(std::vector<WorldVertex>& out, glm::vec3 right, glm::vec3 up,
                                    std::span<const glm::vec4> planes) const {
  // A billboard's corners lie within half its size times the square root of two of its middle.
  // Snow and rain fill the air all round the eye, and most of it lies behind the camera or off
  // to its sides: the software renderer would shade and clip every one of those triangles on
  // the game's thread, before its own threads start on the picture.
  auto outside = [planes](glm::vec3 centre, float radius) {
    // With no planes given, nothing is left out.
    for (const glm::vec4& plane : planes)
      if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) return true;
    return false;
  };
  for (const Particle& p : particles_) {
    // The floor on the lifetime avoids dividing by zero.
    const float t = std::clamp(p.age / std::max(p.lifetime, 1e-4f), 0.0f, 1.0f);
    const float half = 0.5f * p.scale * (startSize + (endSize - startSize) * t);
    if (outside(p.position, half * 1.4143f + 0.01f)) continue;
    const Color c = Color::Lerp(startColor, endColor, t);
    const glm::vec4 color(c.r, c.g, c.b, c.a);
    // Turns the camera's axes by the particle's fixed spin; r and u stay perpendicular, each half
    // the size long when the axes are unit vectors.
    const float cs = std::cos(p.spin) * half;
    const float sn = std::sin(p.spin) * half;
    const glm::vec3 r = right * cs + up * sn;
    const glm::vec3 u = up * cs - right * sn;
    const WorldVertex v0{p.position - r - u, color, {0, 0}};
    const WorldVertex v1{p.position + r - u, color, {1, 0}};
    const WorldVertex v2{p.position + r + u, color, {1, 1}};
    const WorldVertex v3{p.position - r + u, color, {0, 1}};
    // Two triangles sharing the diagonal from v0 to v2, six vertices for each particle.
    out.insert(out.end(), {v0, v1, v2, v0, v2, v3});
  }
}

}  // namespace engine
