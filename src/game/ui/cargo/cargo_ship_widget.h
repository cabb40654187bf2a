#pragma once

// The HUD's widget of one escorted ship: its cargo bar, its hull colour and its speed gauge. It
// stays transparent until the level's escort mission has its ship, and again once the ship is
// gone.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class Widget;
}

namespace game {

class CargoShip;

class CargoShipWidget : public engine::Component {
 public:
  int cargoShipNumber = 0;                     ///< Index of the ship in the mission's list.
  engine::Ref<engine::Widget> velocityWidget;  ///< The speed gauge.
  engine::Ref<CargoShip> cargoShip;            ///< The bound ship.

  static void Describe(engine::Type<CargoShipWidget>& type);

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  engine::Routine Bind();
  // Binds the ship of `cargoShipNumber` once the level systems are ready.
  void TryBind();
  void SetAlpha(float alpha);

  bool binding_ = false;
};

}  // namespace game
