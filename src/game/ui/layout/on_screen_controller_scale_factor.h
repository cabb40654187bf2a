#pragma once

// Scales an on-screen control by the screen manager's controller factor while enabled, from its
// authored scale each time.

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace game {

class OnScreenControllerScaleFactor : public engine::Component {
 public:
  float localScaleAdjustment = 1;  ///< Multiplies the controller factor for this control.

  static void Describe(engine::Type<OnScreenControllerScaleFactor>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::vec3 unScaledScale_{1};
};

}  // namespace game
