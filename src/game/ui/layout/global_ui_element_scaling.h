#pragma once

// Scales a UI element by the screen manager's element factor while enabled, from its authored
// scale each time; a factor within a hundredth of 1 leaves it alone.

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace game {

class GlobalUIElementScaling : public engine::Component {
 public:
  float localScaleAdjustment = 1;  ///< Multiplies the global factor for this element.

  static void Describe(engine::Type<GlobalUIElementScaling>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine ScaleOnceReady();

  glm::vec3 unScaledScale_{1};
};

}  // namespace game
