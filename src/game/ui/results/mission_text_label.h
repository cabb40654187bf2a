#pragma once

// What the level asks of the player, when shown.

#include "engine/scene/component.h"

namespace game {

class MissionTextLabel : public engine::Component {
 public:
  static void Describe(engine::Type<MissionTextLabel>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
