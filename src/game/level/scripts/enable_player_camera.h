#pragma once

// Gives the in-game view back to the player's follow camera when enabled, normally once per
// level (after an opening shot).

#include "engine/scene/component.h"

namespace game {

class EnablePlayerCamera : public engine::Component {
 public:
  bool showTransition = false;
  bool executeOnlyOnce = true;
  bool doneOnce = false;

  static void Describe(engine::Type<EnablePlayerCamera>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
