#pragma once

// A small task that pins its unit onto its target object at sea level, facing it, for as long as
// it is in progress: a unit that rides along with something else.

#include "game/enemies/ai/ai_objective.h"

namespace game {

class AIUnit;
class Formation;

class StayInFormationObjective : public AIObjective {
 public:
  engine::Ref<game::Formation> formation;

  void Execute() override { unitObjectiveState = ObjectiveState::InProgress; }

  static void Describe(engine::Type<StayInFormationObjective>& type);

 protected:
  void Update() override;
};

}  // namespace game
