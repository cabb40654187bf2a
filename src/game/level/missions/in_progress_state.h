#pragma once

// A mission state that starts the mission when it is entered.

#include "engine/scene/component.h"

namespace game {

class InProgressState : public engine::Component {
 public:
  static void Describe(engine::Type<InProgressState>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
