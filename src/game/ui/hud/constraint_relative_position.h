#pragma once

// Keeps an object at a distance from another, below it along that object's own up axis.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class ConstraintRelativePosition : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> constraintTarget;
  float distance = 0;  ///< Along the target's downward axis.

  static void Describe(engine::Type<ConstraintRelativePosition>& type);

 protected:
  void Update() override;
};

}  // namespace game
