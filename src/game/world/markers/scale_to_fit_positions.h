#pragma once

// Stretches a mesh between two world points: the pole of a ground marker from the sea to the
// floating marker above it.
//
// | operation (by name)          | effect               |
// |------------------------------|----------------------|
// | SetScaleToFitWorldPositions  | sets both ends       |

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class ModelRenderer;
}

namespace game {

class ScaleToFitPositions : public engine::Component {
 public:
  float fitScaleFactor = 1;
  glm::vec3 startPos{0};  ///< World.
  glm::vec3 endPos{0};
  engine::Ref<engine::ModelRenderer> meshRenderer;

  void SetScaleToFitWorldPositions(glm::vec3 start, glm::vec3 end);

  static void Describe(engine::Type<ScaleToFitPositions>& type);

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  float startSize = 1;  // the mesh's depth when it woke, units
};

/// Kept for the scenes that carry it; it has no behaviour.
class ClampSizeOnScreen : public engine::Component {
 public:
  static void Describe(engine::Type<ClampSizeOnScreen>& type);
};

}  // namespace game
