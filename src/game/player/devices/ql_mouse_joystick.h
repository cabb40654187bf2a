#pragma once

// A stick made from the mouse position: the pointer's offset from the stick's rest point sets
// how hard the helicopter keeps turning and climbing, as a stick's deflection does. The rest
// point is where the HUD's sight rests (its on-screen widget tells it, and draws the rest, the
// reach and the pointer); `fullDeflection` is the reach, the same both ways, so that a square
// move of the mouse turns as much as it climbs. Inside the dead zone the stick is at rest; past
// it the answer grows gently at first (`expo`). The output follows the pointer, smoothed by
// sensitivity² × `internalSensitivity`. Calibrated (as control is handed over) it puts the
// pointer back on the rest point.

#include <optional>

#include <glm/glm.hpp>

#include "game/player/controls/ql_dual_axis_input_device.h"

namespace game {

class QLMouseJoystick : public QLDualAxisInputDevice {
 public:
  bool aspectRatioCorrection = true;
  float internalSensitivity = 0.5f;
  glm::vec3 prevMouse{0};
  /// The stick's rest, as a viewport point (0..1 from the bottom left); its widget puts it
  /// where the sight rests.
  glm::vec2 neutralPoint{0.5f, 0.5f};
  /// The pointer's distance from the rest point, as a share of the view's height (of its
  /// width without aspect correction), that deflects the stick fully.
  float fullDeflection = 0.5f;
  /// Share of the answer that grows with the square of the deflection: small moves steer
  /// gently, a full one still turns hard.
  float expo = 0;

  /// Whether a mouse is present.
  bool isAvailable() override;
  /// The mouse in stick space; (0, 0, 0) without a view to refer it to.
  glm::vec3 ConvertMouseToJoystickSpace() const;
  /// A pointer in pixels from the bottom left of a view `size` pixels large, in stick space
  /// before the dead zone and the curve: the offset from `neutral` over the reach, its length
  /// at most 1.
  static glm::vec3 ToJoystickSpace(glm::vec2 pointer, glm::vec2 size, bool aspectRatioCorrection,
                                   glm::vec2 neutral = glm::vec2(0.5f), float reach = 0.5f);
  /// A deflection after the dead zone (the range beyond it stretched to 0..1) and the curve.
  glm::vec2 Shaped(glm::vec2 deflection) const;
  /// Where the pointer goes, as a viewport point of a view `size` pixels large, for the stick
  /// to settle at `output` (held to `inputClamp`): the mapping read backwards.
  glm::vec2 PointerFor(glm::vec2 output, glm::vec2 size) const;
  float FrameRateCompensation() const;
  /// The stick comes back to rest as the player takes control: the pointer goes to the rest
  /// point, so that a mouse left off it does not swing the helicopter round.
  void Calibrate() override;

  static void Describe(engine::Type<QLMouseJoystick>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  /// Puts the pointer on the rest and remembers where.
  void PlacePointerOnRest();
  /// The viewport point where the pointer was last put on the rest, until the player moves it.
  std::optional<glm::vec2> placed_;
};

}  // namespace game
