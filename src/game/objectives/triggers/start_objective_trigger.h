#pragma once

// Starts an objective when a body first enters its trigger volume; it is armed again each time
// it is enabled.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class PlayerObjective;

class StartObjectiveTrigger : public engine::Component {
 public:
  engine::Ref<PlayerObjective> objectiveToStart;
  bool _triggered = false;

  static void Describe(engine::Type<StartObjectiveTrigger>& type);

 protected:
  void OnEnable() override { _triggered = false; }
  void OnDisable() override { _triggered = false; }
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
