#pragma once

// Forbids pausing while its object is enabled: a mission state that must not be interrupted
// (the evaluation, the end sequence) carries one, as a result sent while paused would be lost.

#include "engine/scene/component.h"

namespace game {

class OverrideAllowPause : public engine::Component {
 public:
  static void Describe(engine::Type<OverrideAllowPause>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
