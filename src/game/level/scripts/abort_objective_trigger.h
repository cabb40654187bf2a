#pragma once

// A trigger volume that aborts a player objective the first time anything enters it after the
// trigger was switched on.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class PlayerObjective;

class AbortObjectiveTrigger : public engine::Component {
 public:
  engine::Ref<PlayerObjective> objectiveToAbort;
  bool _triggered = false;

  static void Describe(engine::Type<AbortObjectiveTrigger>& type);

 protected:
  void OnEnable() override { _triggered = false; }
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
