#pragma once

// Earned when the mission's content is complete and no pirate ever came near the defended ship,
// though pirates were sent after it.
//
// | operation (by name) | effect       |
// |---------------------|--------------|
// | Completed           | earns it now |

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace game {

class DefendShipObjectiveTarget;
class PlayerObjective;

class KeepOut : public engine::Component {
 public:
  enum class State { NotStarted = 0, InProgress = 1, Completed = 2 };

  std::string shortID = "KeepOut";
  engine::Ref<PlayerObjective> defendShipObjective;
  State state = State::NotStarted;
  engine::Ref<DefendShipObjectiveTarget> _defendShipObjectiveTarget;

  void Completed();
  void Evaluate();

  static void Describe(engine::Type<KeepOut>& type);

 protected:
  void Update() override;
};
ENUM_NAMES(KeepOut::State, NotStarted, InProgress, Completed);

}  // namespace game
