#pragma once

// A `UiCollider` makes its widget take the pointer: a box in the object's local units that by
// default follows the widget's rectangle. A disabled collider takes nothing; a widget without one
// is only drawn. A full-screen collider behind a dialogue keeps clicks from what lies below it.

#include <glm/glm.hpp>

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace engine {

class UiCollider : public Component {
 public:
  bool followWidget = true;  ///< The box is the widget's rectangle.
  glm::vec2 size{100, 100};  ///< Units, when not following the widget.
  glm::vec2 center{0};

  /// The box in the object's local units.
  Rect box() const;

  static void Describe(Type<UiCollider>& type);
};

}  // namespace engine
