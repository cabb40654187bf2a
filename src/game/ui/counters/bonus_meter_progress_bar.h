#pragma once

// A bar under the score multiplier that shows how long the multiplier lasts: it jumps up with a
// kill and sinks smoothly as the cool-down runs.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"

namespace game {

class BonusMeterProgressBar : public engine::Component {
 public:
  enum class Mode {
    Cycle,  ///< The current cool-down cycle only.
    Total,  ///< Every cycle left, up to the highest multiplier.
  };

  Mode DisplayMode = Mode::Cycle;

  static void Describe(engine::Type<BonusMeterProgressBar>& type);

 protected:
  void OnEnable() override;
  void Update() override;
};

ENUM_NAMES(BonusMeterProgressBar::Mode, Cycle, Total);

}  // namespace game
