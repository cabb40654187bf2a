#pragma once

// Shows one loading tip.
//
// Only what the loading screen calls is declared here so far.

#include "engine/scene/component.h"

namespace game {

class TipView : public engine::Component {
 public:
  /// A tip is chosen and can be shown.
  bool HasTipToShow() const;
};

}  // namespace game
