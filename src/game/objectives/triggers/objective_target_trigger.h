#pragma once

// A trigger volume that starts an objective target on entry and completes it on exit, or the
// other way round. A start waits for the mission to be in progress, unless told otherwise; a
// completion does not.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace game {

class PlayerObjectiveTarget;

class ObjectiveTargetTrigger : public engine::Component {
 public:
  enum class Function { OnTriggerEnterStarts = 0, OnTriggerExitStarts = 1 };

  engine::Ref<PlayerObjectiveTarget> playerObjectievTarget;
  Function function = Function::OnTriggerEnterStarts;
  bool onlyTriggerWhileMissionInProgress = true;

  /// What a body entering (true) or leaving (false) the volume does.
  void BodyCrossed(bool entered);

  static void Describe(engine::Type<ObjectiveTargetTrigger>& type);

 protected:
  void OnTriggerEnter(engine::Collider&) override { BodyCrossed(true); }
  void OnTriggerExit(engine::Collider&) override { BodyCrossed(false); }
};
ENUM_NAMES(ObjectiveTargetTrigger::Function, OnTriggerEnterStarts, OnTriggerExitStarts);

}  // namespace game
