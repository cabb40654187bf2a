#pragma once

// Points an event camera inside an objective's cut-scene at the objective's cargo ship, each
// time it is enabled.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class FixPositionedFollowCameraRig;
class PlayerObjectiveCutscene;

class BindEventCameraToObjectiveCutScene : public engine::Component {
 public:
  bool autoBindToParentObjectiveCutscene = true;  ///< Find the cut-scene above when none is set.
  engine::Ref<PlayerObjectiveCutscene> playerObjectiveCutscene;
  engine::Ref<FixPositionedFollowCameraRig> eventCamera;

  static void Describe(engine::Type<BindEventCameraToObjectiveCutScene>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
