#pragma once

// Plain stick-and-buttons values kept for content that still carries them; the game reads
// and writes none of them.

#include "engine/scene/component.h"
#include "engine/scene/type.h"

namespace game {

class QLJoystickOutputData : public engine::Component {
 public:
  float x = 0;
  float y = 0;
  bool button1 = false;
  bool button2 = false;

  static void Describe(engine::Type<QLJoystickOutputData>& type);
};

/// The same as a record: a stick and the two triggers.
struct PlayerControlData {
  float x = 0;
  float y = 0;
  bool primaryWeaponTriggerBoolean = false;
  bool secondaryWeaponTriggerBoolean = false;

  static void Describe(engine::Type<PlayerControlData>& type);
};

}  // namespace game
