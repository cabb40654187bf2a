#pragma once

// Why the level was failed, when shown with the level up.

#include "engine/scene/component.h"

namespace game {

class FailTextLabel : public engine::Component {
 public:
  static void Describe(engine::Type<FailTextLabel>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
