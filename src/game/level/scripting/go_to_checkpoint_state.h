#pragma once

// A mission state that branches on the replay checkpoint: a replay enters the branch of its
// checkpoint, any other start the branch of checkpoint 0. Entry i of the list belongs to
// checkpoint index i.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace game {

class GoToCheckpointState : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> goToCheckpointStates;

  static void Describe(engine::Type<GoToCheckpointState>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
};

}  // namespace game
