/*
 * Turns a list of points into ribbon pieces, one for each pair of neighbours, appended to a vertex
 * list that the caller owns.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/render_registry.h"
#include "engine/scene/field_codecs.h"

namespace engine {

void LineRenderer::Describe(Type<LineRenderer>& type) {
  type.Field("points", &LineRenderer::points)
      .Field("width", &LineRenderer::width, "units")
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor)
      .Field("worldSpace", &LineRenderer::worldSpace)
      .Field("loop", &LineRenderer::loop);
}
REGISTER_COMPONENT(LineRenderer, Component);

void LineRenderer::OnEnable() { RenderRegistry::Add(this); }
void LineRenderer::OnDisable() { RenderRegistry::Remove(this); }

void LineRenderer::AppendGeometry(std::vector<WorldVertex>& out, glm::vec3 eye) const {
  const std::size_t count = points.size();
  if (count < 2) return;
  // Closing the loop adds one segment: 4 points make 3 segments when open and 4 when looped.
  const std::size_t segments = loop ? count : count - 1;
  auto at = [&](std::size_t i) {
    // The remainder serves the closing segment: with 4 points, index 4 reads point 0 again.
    const glm::vec3 p = points[i % count];
    return worldSpace ? p : object().TransformPoint(p);
  };
  auto colorAt = [&](std::size_t i) {
    // The blend goes by index, not by length, and reaches endColor at the last segment's end; in a
    // loop that end is the first point, where startColor meets endColor.
    const Color c = Color::Lerp(startColor, endColor, static_cast<float>(i) / segments);
    return glm::vec4(c.r, c.g, c.b, c.a);
  };
  for (std::size_t i = 0; i < segments; ++i)
    AppendRibbon(out, at(i), at(i + 1), width, width, colorAt(i), colorAt(i + 1), eye, 0, 1);
}

}  // namespace engine
