#pragma once

// A segment bar of how much cargo one ship still carries.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class CargoShip;

class CargoLevelBarLinear : public engine::Component {
 public:
  CargoShip* cargoShip() const { return cargoShip_.TryGet(); }
  /// Binding a ship shows its cargo at once.
  void SetCargoShip(CargoShip* ship);
  /// The ship's cargo level, rounded; 100 without a ship.
  int CurrentCargoLevel() const;
  int CurrentDisplayValue() const;
  void UpdateDisplayedCargoLevel(int newCargoLevel);

  static void Describe(engine::Type<CargoLevelBarLinear>& type);

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  engine::Ref<CargoShip> cargoShip_;
};

}  // namespace game
