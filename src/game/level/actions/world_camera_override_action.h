#pragma once

// An action that hands the in-game view to an override camera (a scene object with a camera
// rig) and is ready once the screen reports the override in place.

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/level/actions/state_action.h"

namespace game {

class WorldCameraOverrideAction : public StateAction {
 public:
  engine::Ref<engine::SceneObject> overrideCamera;
  bool showTransition = false;

  void Execute() override;

  static void Describe(engine::Type<WorldCameraOverrideAction>& type);

 private:
  engine::Routine Override();
};

}  // namespace game
