#pragma once

// Sits on sliders of the older option layouts, which still carry it; it does nothing by itself.

#include "engine/scene/component.h"

namespace game {

class UISliderValueGameObjectEnabler : public engine::Component {
 public:
  static void Describe(engine::Type<UISliderValueGameObjectEnabler>& type);
};

}  // namespace game
