#pragma once

// Glides its object toward the centre of its active children, a share of the remaining way each
// frame, while the children keep their places in the world: a formation marker that stays in
// the middle of what is left of the formation.

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class CenterOverChildren : public engine::Component {
 public:
  float lerpAmount = 0.2f;  ///< Share of the remaining way per frame.
  std::vector<engine::Ref<engine::SceneObject>> childTransforms;

  glm::vec3 CalculateNewCenterPos() const;

  static void Describe(engine::Type<CenterOverChildren>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  glm::vec3 delta{0};
  glm::vec3 targetPosition{0};
  glm::vec3 currentPosition{0};
  int previousChildCount = 0;
};

}  // namespace game
