#pragma once

// Starts an objective each time it is enabled: put it on a state object of the level's script
// to start the objective when that state is entered.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class PlayerObjective;

class StartObjective : public engine::Component {
 public:
  engine::Ref<PlayerObjective> targetObjective;

  static void Describe(engine::Type<StartObjective>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
