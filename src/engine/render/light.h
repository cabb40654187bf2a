#pragma once

// The sun: a directional light that shines along its object's forward axis, warm against the
// cool ambient light of the scene's render settings. The first enabled one lights the world and
// places the sun disc in the sky.

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

class Light : public Component {
 public:
  Color color{1.0f, 0.93f, 0.8f, 1.0f};
  float intensity = 1.1f;  ///< Multiplies the colour.

  static void Describe(Type<Light>& type);
  /// The first enabled light, or null.
  static Light* sun();
  /// Towards the sun, length 1.
  glm::vec3 towardsSun() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
