#pragma once

// A stick made of four keys: each held key pushes its axis towards full deflection over
// `inputRiseTime`, so a short tap gives a small deflection. With `centerOnNoKeyPressed` each
// axis springs back over `inputFallbackTime` as soon as its own keys are let go (or it is pushed
// the other way); without it the stick stays where the keys left it. A built-in keyboard is
// always available; a connected one never is.

#include "game/player/controls/ql_dual_axis_input_device.h"

namespace game {

class QLKeyboardJoystick : public QLDualAxisInputDevice {
 public:
  bool centerOnNoKeyPressed = false;
  float inputFallbackTime = 0.5f;  ///< Seconds.
  float inputRiseTime = 0.3f;      ///< Seconds.
  int xPos = 'd';
  int xNeg = 'a';
  int yPos = 'w';
  int yNeg = 's';

  bool isAvailable() override;
  bool IsAnyKeyPressed() const;

  static void Describe(engine::Type<QLKeyboardJoystick>& type);

 protected:
  void Update() override;
};

}  // namespace game
