/*
 * Records where the object has been and turns the points into ribbons that face the eye.
 * `LateUpdate` drops old points from the front and adds or moves the newest at the back;
 * `AppendGeometry` only reads them, with ages as of that update.
 */
#include "engine/render/trail_renderer.h"

#include "engine/render/render_registry.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"

namespace engine {

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
  type.Field("time", &TrailRenderer::time, "seconds; negative clears")
      .Field("startWidth", &TrailRenderer::startWidth, "units")
      .Field("endWidth", &TrailRenderer::endWidth, "units")
      .Field("startColor", &TrailRenderer::startColor)
      .Field("endColor", &TrailRenderer::endColor)
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance, "units")
      .Operation("SetTime", &TrailRenderer::SetTime)
      .Operation("Clear", &TrailRenderer::Clear);
}
REGISTER_COMPONENT(TrailRenderer, Component);

void TrailRenderer::OnEnable() { RenderRegistry::Add(this); }
void TrailRenderer::OnDisable() { RenderRegistry::Remove(this); }

void TrailRenderer::SetTime(float seconds) {
  time = seconds;
  // Clears at once, without waiting for the next `LateUpdate`.
  if (seconds < 0) points_.clear();
}

void TrailRenderer::LateUpdate() {
  now_ = Time::gameTime();
  if (time < 0) {
    points_.clear();
    return;
  }
  while (!points_.empty() && now_ - points_.front().born > time) points_.pop_front();
  const glm::vec3 here = object().position();
  // Measures from the point before the newest, since the newest moves along. With a minimum of 1
  // and steps of 0.4 from 0, the second point rides to 0.8 and a third is added at 1.2.
  if (points_.size() >= 2 &&
      glm::distance(points_[points_.size() - 2].position, here) < minVertexDistance) {
    // Too close to add: the newest point rides along with the object.
    points_.back() = Point{here, now_};
  } else {
    points_.push_back(Point{here, now_});
  }
}

void TrailRenderer::AppendGeometry(std::vector<WorldVertex>& out, glm::vec3 eye) const {
  // A `time` of 0 must not reach the division below.
  if (points_.size() < 2 || time <= 0) return;
  auto style = [&](const Point& p, float& width, glm::vec4& color) {
    // At `time` 2, a point 0.5 seconds old gets t = 0.25, a quarter of the way to the end width
    // and colour.
    const float t = std::clamp(static_cast<float>((now_ - p.born) / time), 0.0f, 1.0f);
    width = startWidth + (endWidth - startWidth) * t;
    const Color c = Color::Lerp(startColor, endColor, t);
    color = glm::vec4(c.r, c.g, c.b, c.a);
  };
  for (std::size_t i = 1; i < points_.size(); ++i) {
    float widthA, widthB;
    glm::vec4 colorA, colorB;
    style(points_[i - 1], widthA, colorA);
    style(points_[i], widthB, colorB);
    AppendRibbon(out, points_[i - 1].position, points_[i].position, widthA, widthB, colorA, colorB,
                 eye, 0, 1);
  }
}

}  // namespace engine
