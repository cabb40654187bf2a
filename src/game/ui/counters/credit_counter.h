#pragma once

// The HUD's count of the credits left to spend in this level.

#include "engine/scene/component.h"

namespace game {

class CreditCounter : public engine::Component {
 public:
  void OnPlayerCreditsUpdated(int newCredit);

  static void Describe(engine::Type<CreditCounter>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
