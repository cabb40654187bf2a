#pragma once

// A stick made from the mouse position: the centre of the view is the stick's rest, the edges
// full deflection (horizontally stretched by the aspect ratio, so that a square move of the
// mouse turns as much both ways). The output follows the pointer, smoothed by
// sensitivity² × `internalSensitivity`. Calibrated (as control is handed over) it puts the
// pointer back in the middle.

#include <glm/glm.hpp>

#include "game/player/controls/ql_dual_axis_input_device.h"

namespace game {

class QLMouseJoystick : public QLDualAxisInputDevice {
 public:
  bool aspectRatioCorrection = true;
  float internalSensitivity = 0.5f;
  glm::vec3 prevMouse{0};

  /// Whether a mouse is present.
  bool isAvailable() override;
  /// The mouse in stick space; (0, 0, 0) without a view to refer it to.
  glm::vec3 ConvertMouseToJoystickSpace() const;
  /// A pointer in pixels from the bottom left of a view `size` pixels large, in stick space.
  static glm::vec3 ToJoystickSpace(glm::vec2 pointer, glm::vec2 size, bool aspectRatioCorrection);
  float FrameRateCompensation() const;
  /// The stick comes back to rest as the player takes control: the pointer goes to the middle
  /// of the view, so that a mouse left off centre does not swing the helicopter round.
  void Calibrate() override;

  static void Describe(engine::Type<QLMouseJoystick>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override {}
  void Update() override;
};

}  // namespace game
