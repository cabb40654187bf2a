#pragma once

// Shows, each frame, the alpha that a distance gives in the fade-by-distance helper, for tuning
// its ranges by hand.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"

namespace game {

class DistanceAlphaTweenTest : public engine::Component {
 public:
  enum class Mode { FadeIn = 0, FadeOut = 1 };

  float alpha = 0;
  float currentPos = 0;
  float startDistance = 0;
  float endDistance = 0;
  float tweenDistance = 0;
  Mode mode = Mode::FadeIn;

  static void Describe(engine::Type<DistanceAlphaTweenTest>& type);

 protected:
  void Update() override;
};
ENUM_NAMES(DistanceAlphaTweenTest::Mode, FadeIn, FadeOut);

}  // namespace game
