#pragma once

// The on-screen one-axis stick: a touch stick whose thumb moves along one direction only, up to
// `length` from the centre, optionally only to the positive side (then twice as far).

#include <vector>

#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/player/touch/dual_axis_ui_input_device.h"

namespace engine {
class Widget;
}

namespace game {

class UISingleAxisJoystick : public SingleAxisUIInputDevice {
 public:
  enum class Direction { Horizontal = 0, Vertical = 1 };

  engine::Ref<engine::SceneObject> target;  ///< The moving thumb.
  std::vector<engine::Ref<engine::Widget>> widgetsToFade;
  std::vector<engine::Ref<engine::SceneObject>> widgetsToCenter;
  glm::vec3 scale{1};
  Direction direction = Direction::Vertical;
  bool restrictToPositiveInput = false;
  bool m_disableXAxis = false;
  bool m_disableYAxis = false;
  float length = 40;  ///< UI units; doubled when only positive input counts.
  bool centerOnPress = true;
  int tapCount = 0;
  bool normalize = false;
  float deadZone = 2;
  float fadeOutAlpha = 0.2f;
  float fadeOutDelay = 1;  ///< Seconds.
  glm::vec3 userInitTouchPos{0};
  float onScreenX = 0;
  glm::vec2 position{0};
  bool mPressed = false;

  void OnPress(bool pressed);
  void OnDrag();
  void ResetJoystick();
  void FakeMoveSticks(glm::vec2 fakeInput);
  void ResetWidget() override { ResetJoystick(); }

  static void Describe(engine::Type<UISingleAxisJoystick>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine FadeOut();
};

ENUM_NAMES(UISingleAxisJoystick::Direction, Horizontal, Vertical);

}  // namespace game
