#pragma once

// Scales a label's font by the screen manager's font factor while enabled, from its authored
// size each time, so that small phone screens read as well as tablets.

#include "engine/scene/component.h"

namespace game {

class GlobalFontScaling : public engine::Component {
 public:
  float localScaleAdjustment = 1;  ///< Multiplies the global factor for this label.

  static void Describe(engine::Type<GlobalFontScaling>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int unScaledFontSize_ = 0;
  bool hasLabel_ = false;
};

}  // namespace game
