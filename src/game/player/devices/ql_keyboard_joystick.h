#pragma once

// A stick made of four keys: each held key pushes its axis towards full deflection over
// `inputRiseTime`, and with `centerOnNoKeyPressed` the stick springs back once no key is held.
// It reports itself never available, so only a scheme that is always available may use it.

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
