#pragma once

// Keeps its object on one of its children: each frame the object moves onto the child while the
// child keeps its place in the world (the other children move with the object).

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class CenterOnChild : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> target;  ///< One child.

  static void Describe(engine::Type<CenterOnChild>& type);

 protected:
  void Update() override;
};

}  // namespace game
