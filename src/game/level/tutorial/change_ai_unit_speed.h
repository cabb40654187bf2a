#pragma once

// Sets an AI unit's cruising speed when enabled.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class AIUnit;

class ChangeAIUnitSpeed : public engine::Component {
 public:
  float newSpeed = 0;  ///< Units per second.
  engine::Ref<AIUnit> aiUnit;

  static void Describe(engine::Type<ChangeAIUnitSpeed>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
