#pragma once

// The health count of the older HUD: points that hits take away and repairs give back, up to
// the most there can be.

#include "engine/scene/component.h"

namespace game {

class HealthBarScript : public engine::Component {
 public:
  int maximumHealthPoints = 100;
  int currentHealthPoints = 100;
  float healthPointsNormalized = 1;

  /// May go below zero, which is logged.
  void DecreaseHealth(int amount);
  /// Stops at the most.
  void IncreaseHealth(int amount);

  static void Describe(engine::Type<HealthBarScript>& type);

 protected:
  void Start() override;
};

}  // namespace game
