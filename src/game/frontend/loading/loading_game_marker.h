#pragma once

// A spinning marker on the loading screen, placed by fractions of the screen from its top left
// and sized by a fraction of its width. It draws the sprite on its own object, turning at a
// steady rate in real time.

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"

namespace game {

class LoadingGameMarker : public engine::Component {
 public:
  enum class Pivot { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3, Center = 4 };

  /// Where the marker lies on a screen, from its top left, in the screen's units.
  struct Placement {
    glm::vec2 topLeft{0};
    glm::vec2 size{0};
    glm::vec2 center{0};  ///< The point it turns about.
  };

  float sizeRelativeToScreen = 0.1f;  ///< The marker's width as a share of the screen's.
  glm::vec2 position{0};              ///< Shares of the screen's width and height.
  int depth = 20;                     ///< Drawn over the widgets below this.
  Pivot pivot = Pivot::Center;
  float rotationSpeed = 100;  ///< Degrees per second.
  float angle = 0;            ///< Degrees turned so far.

  /// The marker on a screen of `screen` units for a picture of `picture` pixels, in the
  /// picture's own proportions; nothing tall for a picture without a size.
  Placement Place(glm::vec2 screen, glm::ivec2 picture) const;

  static void Describe(engine::Type<LoadingGameMarker>& type);

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void Draw();
};

ENUM_NAMES(LoadingGameMarker::Pivot, TopLeft, TopRight, BottomLeft, BottomRight, Center);

}  // namespace game
