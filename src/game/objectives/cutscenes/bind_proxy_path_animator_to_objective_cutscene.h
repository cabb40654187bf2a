#pragma once

// Has a camera path inside an objective's cut-scene follow the objective's cargo ship.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class PlayerObjectiveCutscene;
class ProxyPathAnimator;

class BindProxyPathAnimatorToObjectiveCutscene : public engine::Component {
 public:
  bool autoBindToParentObjectiveCutscene = true;  ///< Always take the cut-scene above.
  engine::Ref<PlayerObjectiveCutscene> playerObjectiveCutscene;
  engine::Ref<game::ProxyPathAnimator> ProxyPathAnimator;

  static void Describe(engine::Type<BindProxyPathAnimatorToObjectiveCutscene>& type);

 protected:
  void Start() override;
};

}  // namespace game
