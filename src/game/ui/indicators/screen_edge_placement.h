#pragma once

// Places a marker straight from the world camera's view, without the GUI plane of the full
// indicators: on the object while it is on screen, on the border or on a circle round the
// centre while it is not. In GUI units of the window (`ScreenManager::guiResolution`).

#include <glm/glm.hpp>

#include "engine/scene/enum.h"

namespace engine {
class Camera;
}

namespace game {

class ScreenEdgePlacement {
 public:
  enum class Mode { ScreenBorder, Circle };

  struct Result {
    glm::vec3 position{0};  ///< Local position in GUI units; z as given.
    bool onScreen = false;
    float angleDegrees = 0;  ///< Round the centre, for the circle: 0 is to the right.
  };

  /// `seen` is the point projected, `point` the one tested for being behind the camera.
  static Result Place(const engine::Camera& camera, glm::vec3 point, glm::vec3 seen, glm::vec2 gui,
                      int border, Mode mode, float z);

  /// The way round the screen's centre, in radians (0 to the right, a quarter turn up), that the
  /// viewer turns to bring an off-screen point into view. Just off the edge it is the way the
  /// point left the screen; from there it swings steadily to the level of the centre on the
  /// point's side, and stands level for any point well behind (135 degrees off the nose and
  /// more), so that it says which way to turn. Straight behind it is on the right; straight above
  /// or below, at the top or the bottom.
  ///
  /// `behindSide`, when given, is the side (-1 left, 1 right, 0 none yet) the arrow stood on last:
  /// for a point behind, measured level whatever the camera's pitch, that side holds until the
  /// point lies clearly on the other side of straight behind (`kSideSwitchDegrees` or more), so
  /// that an arrow for something nearly straight behind, above or below does not flip from side
  /// to side as the view sways. It is updated to the side taken.
  static float TurnAngle(const engine::Camera& camera, glm::vec3 point, int* behindSide = nullptr);

  /// How far round from straight behind, level, a point must lie on the other side before an
  /// arrow standing for it behind goes over to that side.
  static constexpr float kSideSwitchDegrees = 20;
};

ENUM_NAMES(ScreenEdgePlacement::Mode, ScreenBorder, Circle);

}  // namespace game
