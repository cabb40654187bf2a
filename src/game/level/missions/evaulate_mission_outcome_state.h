#pragma once

// The mission state that ends the mission (if a failure has not already), has every objective
// evaluated and the mission summarised, and then moves the mission machine on to the end
// sequence.

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace game {

class EvaulateMissionOutcomeState : public engine::Component {
 public:
  /// Game seconds before the evaluation and again before moving on.
  static constexpr float kSettleSeconds = 0.1f;

  static void Describe(engine::Type<EvaulateMissionOutcomeState>& type);

 protected:
  void OnEnable() override;

 private:
  engine::Routine SummarizeCoroutine();
};

}  // namespace game
