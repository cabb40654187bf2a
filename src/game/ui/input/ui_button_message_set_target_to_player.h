#pragma once

// Points a button's message at the player's helicopter, so that an on-screen button reaches it.

#include "engine/scene/component.h"

namespace game {

class UIButtonMessageSetTargetToPlayer : public engine::Component {
 public:
  static void Describe(engine::Type<UIButtonMessageSetTargetToPlayer>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
