/*
 * Records a hull's path as points at sea height and turns them into a strip of foam triangles.
 * LateUpdate drops expired points and adds or moves the newest one; AppendGeometry reads those
 * points against the clock saved in that tick. Points run from oldest to newest, which both the
 * expiry at the front and the strip rely on.
 */
#include "engine/render/wake.h"

#include "engine/render/render_registry.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"

namespace engine {
namespace {
constexpr float kPointSpacing = 4;  // units between recorded points
constexpr float kSeaLift = 0.08f;   // keeps the foam above the water it lies on
}  // namespace

void Wake::Describe(Type<Wake>& type) {
  type.Field("width", &Wake::width, "units")
      .Field("spreading", &Wake::spreading, "units a second")
      .Field("lifetime", &Wake::lifetime, "seconds")
      .Field("strength", &Wake::strength, "0..1")
      .Field("minSpeed", &Wake::minSpeed, "units a second");
}
REGISTER_COMPONENT(Wake, Component);

void Wake::OnEnable() {
  RenderRegistry::Add(this);
  // Otherwise the first tick would take the jump from a stale position for speed.
  last_ = object().position();
}

void Wake::OnDisable() { RenderRegistry::Remove(this); }

void Wake::LateUpdate() {
  now_ = Time::gameTime();
  while (!points_.empty() && now_ - points_.front().born > lifetime) points_.pop_front();
  const glm::vec3 here = object().position();
  const float dt = Time::frameTime();
  const glm::vec2 moved(here.x - last_.x, here.z - last_.z);
  last_ = here;
  // The dt test comes first to keep the division from zero. With a positive minSpeed, getting past
  // here also means that moved is not zero, as the normalize below needs.
  if (dt <= 0 || glm::length(moved) / dt < minSpeed) return;
  glm::vec3 sea(here.x, kSeaLift, here.z);
  // The course turned a quarter in the horizontal plane; moved.y holds the z step, so sailing
  // along +z gives (-1, 0, 0).
  glm::vec3 side = glm::normalize(glm::vec3(-moved.y, 0, moved.x));
  // The newest point rides with the hull until it is a spacing away from the one before.
  if (points_.size() >= 2 &&
      glm::distance(points_[points_.size() - 2].position, sea) < kPointSpacing) {
    // This renews the birth time too. With points at 0 and 3.5, a hull at 3.8 moves the second; at
    // 4.2 it leaves it and adds a third.
    points_.back() = Point{sea, side, now_};
  } else {
    points_.push_back(Point{sea, side, now_});
  }
}

void Wake::AppendGeometry(std::vector<WorldVertex>& out) const {
  if (points_.size() < 2) return;
  float along = 0;
  for (std::size_t i = 1; i < points_.size(); ++i) {
    const Point& a = points_[i - 1];
    const Point& b = points_[i];
    const float ageA = static_cast<float>(now_ - a.born);
    const float ageB = static_cast<float>(now_ - b.born);
    // With the default settings, foam aged 4 seconds is 8 + 2 * 4 = 16 wide, so 8 to each side, at
    // opacity 0.4.
    const float halfA = 0.5f * (width + spreading * ageA);
    const float halfB = 0.5f * (width + spreading * ageB);
    const glm::vec4 colorA(0.93f, 0.97f, 1.0f, strength * (1 - ageA / lifetime));
    const glm::vec4 colorB(0.93f, 0.97f, 1.0f, strength * (1 - ageB / lifetime));
    // The texture advances by one for every 20 units of path, counted from the oldest point.
    const float nextAlong = along + glm::distance(a.position, b.position) * 0.05f;
    out.push_back({a.position - a.side * halfA, colorA, {0, along}});
    out.push_back({b.position - b.side * halfB, colorB, {0, nextAlong}});
    out.push_back({b.position + b.side * halfB, colorB, {1, nextAlong}});
    out.push_back({a.position - a.side * halfA, colorA, {0, along}});
    out.push_back({b.position + b.side * halfB, colorB, {1, nextAlong}});
    out.push_back({a.position + a.side * halfA, colorA, {1, along}});
    along = nextAlong;
  }
}

}  // namespace engine
