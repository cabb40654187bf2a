#pragma once

// Starts a follow-up objective each time it is enabled, once the objective before it has been
// completed at least once.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class PlayerObjective;

class StartFollowUpObjective : public engine::Component {
 public:
  engine::Ref<PlayerObjective> objectiveToCheck;
  engine::Ref<PlayerObjective> followUpObjective;

  static void Describe(engine::Type<StartFollowUpObjective>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
