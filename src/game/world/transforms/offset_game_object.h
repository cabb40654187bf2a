#pragma once

// Shifts its object by a fixed offset at the end of the frame in which it is enabled; each
// enabling shifts it again.

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace game {

class OffsetGameObject : public engine::Component {
 public:
  glm::vec3 positionOffset{0};

  static void Describe(engine::Type<OffsetGameObject>& type);

 protected:
  void OnEnable() override;

 private:
  engine::Routine OffsetAtEndOfFrame();
};

}  // namespace game
