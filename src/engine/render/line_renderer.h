#pragma once

// A line through a list of points, drawn as a camera-facing ribbon: a tow cable, a laser, a
// course on the map. Points are in world space, or in the object's space when `worldSpace` is off.

#include <vector>

#include <glm/glm.hpp>

#include "engine/math/color.h"
#include "engine/render/world_vertex.h"
#include "engine/scene/component.h"

namespace engine {

class LineRenderer : public Component {
 public:
  std::vector<glm::vec3> points;
  float width = 0.3f;  ///< Units.
  Color startColor = Color::white;
  Color endColor = Color::white;
  bool worldSpace = true;
  bool loop = false;  ///< Joins the last point to the first.

  static void Describe(Type<LineRenderer>& type);

  void AppendGeometry(std::vector<WorldVertex>& out, glm::vec3 eye) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
