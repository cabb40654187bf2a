#pragma once

// A force experiment: its body is held still when enabled, then after 2 s let go and pushed once
// with 2000 units away from `centerOfForce`.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class TestForce : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> centerOfForce;

  static void Describe(engine::Type<TestForce>& type);

 protected:
  void OnEnable() override;

 private:
  engine::Routine PushAfterAWhile();
};

}  // namespace game
