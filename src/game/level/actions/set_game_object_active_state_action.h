#pragma once

// An action that switches objects on or off, and with them their direct children if asked.

#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "game/level/actions/state_action.h"

namespace game {

class SetGameObjectActiveStateAction : public StateAction {
 public:
  std::vector<engine::Ref<engine::SceneObject>> targets;
  bool inlcudeChildren = false;  ///< Also the direct children, not deeper.
  bool targetsIsActive = false;

  void Execute() override;

  static void Describe(engine::Type<SetGameObjectActiveStateAction>& type);
};

}  // namespace game
