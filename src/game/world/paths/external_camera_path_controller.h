#pragma once

// Plays, stops or toggles a list of path animators when its object is enabled, disabled or both:
// a level script that starts a cut-scene's paths by switching an object on.
//
// | operation (by name)       | effect                                |
// |---------------------------|---------------------------------------|
// | ControlAnimationPlayBack  | applies `function` to every animator  |

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace engine {
class PathAnimator;
}

namespace game {

enum class ExternalCameraPathFunction { Play = 0, Stop = 1, Toggle = 2 };
ENUM_NAMES(ExternalCameraPathFunction, Play, Stop, Toggle);

enum class ExternalCameraPathTrigger { OnEnable = 0, OnDisable = 1, Both = 2 };
ENUM_NAMES(ExternalCameraPathTrigger, OnEnable, OnDisable, Both);

class ExternalCameraPathController : public engine::Component {
 public:
  using Function = ExternalCameraPathFunction;
  using Trigger = ExternalCameraPathTrigger;

  Function function = Function::Play;
  Trigger trigger = Trigger::OnEnable;
  std::vector<engine::Ref<engine::PathAnimator>> cameraPathAnimators;

  void ControlAnimationPlayBack();

  static void Describe(engine::Type<ExternalCameraPathController>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
