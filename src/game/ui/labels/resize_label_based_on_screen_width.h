#pragma once

// Keeps a HUD label a share of its panel's width, so that a hint reads on any window, and, when
// asked, widens or narrows it so that no line holds only a word or two.

#include "engine/scene/component.h"

namespace engine {
class UILabel;
}

namespace game {

class ResizeLabelBasedOnScreenWidth : public engine::Component {
 public:
  float percentageOfWidth = 80;  ///< Per cent of the panel's width.
  int minCharacterCountForSeparateLine = 5;
  bool testBetaLineAdjustment = false;  ///< Avoid a last line of a word or two.
  float maxPercentageOfWidth = 0.95f;   ///< A fraction of the panel's width.

  static void Describe(engine::Type<ResizeLabelBasedOnScreenWidth>& type);

 protected:
  void Update() override;

 private:
  int Pass(engine::UILabel& label, float panelWidth, bool widen);

  int prevLength_ = -1;
};

}  // namespace game
