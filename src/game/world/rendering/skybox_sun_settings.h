#pragma once

// Places the sun on the level's sky, by heading and elevation, with its size, opacity and
// hardness, and turns an optional lens flare toward it.

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class SkyboxSunSettings : public engine::Component {
 public:
  float direction = 0;  ///< Heading round the vertical, degrees.
  float elevation = 0;  ///< Above the horizon, degrees.
  float sunSize = 0.1f;
  float sunOpacity = 50;
  float sunHardness = 0.1f;
  engine::Ref<engine::SceneObject> flarePrefab;  ///< Optional template.
  engine::Ref<engine::SceneObject> flareInstance;

  glm::vec3 SunPos() const;
  void ApplySettings();

  static void Describe(engine::Type<SkyboxSunSettings>& type);
};

}  // namespace game
