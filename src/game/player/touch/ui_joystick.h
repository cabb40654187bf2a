#pragma once

// The on-screen touch stick. A press fixes the stick's centre where the finger lands (or keeps
// it where the thumb is), dragging moves the thumb up to `radius` from the centre, and the
// thumb's offset is the output, in UI units or, with `normalize`, in -1..1. Letting go puts the
// thumb back and the output to zero. While untouched the stick fades to a ghost of itself.

#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/player/touch/dual_axis_ui_input_device.h"

namespace engine {
class Widget;
}

namespace game {

class UIJoystick : public DualAxisUIInputDevice {
 public:
  engine::Ref<engine::SceneObject> target;  ///< The moving thumb.
  std::vector<engine::Ref<engine::Widget>> widgetsToFade;
  std::vector<engine::Ref<engine::SceneObject>> widgetsToCenter;  ///< Moved to the centre.
  glm::vec3 scale{1};  ///< Drag scale per axis of the thumb.
  bool disableXAxis = false;
  bool disableYAxis = false;
  float radius = 40;  ///< UI units the thumb may leave the centre.
  bool centerOnPress = true;
  int tapCount = 0;
  bool normalize = false;  ///< Output in -1..1 instead of UI units.
  float deadZone = 2;      ///< UI units.
  float fadeOutAlpha = 0.2f;
  float fadeOutDelay = 1;         ///< Seconds untouched before the stick fades.
  glm::vec3 userInitTouchPos{0};  ///< The stick's centre for the current touch, world space.
  float onScreenX = 0;
  glm::vec2 position{0};  ///< The current output.
  bool mPressed = false;

  void OnPress(bool pressed);
  void OnDrag();
  void ResetJoystick();
  void FakeMoveSticks(glm::vec2 fakeInput);
  void ResetWidget() override { ResetJoystick(); }

  static void Describe(engine::Type<UIJoystick>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine FadeOut();
};

}  // namespace game
