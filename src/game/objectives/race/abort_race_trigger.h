#pragma once

// The zone that calls a race off when the player flies into it, once per enabling. The race
// opens it after its second gate and closes it when a race begins or ends.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class RaceObjectiveTarget;

class AbortRaceTrigger : public engine::Component {
 public:
  engine::Ref<RaceObjectiveTarget> raceObjectiveTarget;
  bool _triggered = false;

  static void Describe(engine::Type<AbortRaceTrigger>& type);

 protected:
  void OnEnable() override { _triggered = false; }
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
