#pragma once

// A target to keep an object from being destroyed: it rates the object's remaining health and
// fails when the object is destroyed.

#include "engine/scene/ref.h"
#include "game/objectives/targets/player_objective_target.h"

namespace game {

class DestructibleObject;

class ProtectDestructibleObjectObjectiveTarget : public PlayerObjectiveTarget {
 public:
  engine::Ref<DestructibleObject> destructibleObject;

  void OnHasBeenDestroyed() { Failed(); }

  static void Describe(engine::Type<ProtectDestructibleObjectObjectiveTarget>& type);

 protected:
  void Update() override;
  void CustomInitialization() override;
  engine::Routine UpdateInProgressCustomFail() override;
};

}  // namespace game
