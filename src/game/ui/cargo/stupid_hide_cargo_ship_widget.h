#pragma once

// Keeps the ship widgets invisible in a level whose escorted ship is not meant to show one.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class CargoShip;

class StupidHideCargoShipWidget : public engine::Component {
 public:
  bool hidden() const { return hidden_; }

  void Hide();
  void Show();
  void HookUpCargoShip();

  static void Describe(engine::Type<StupidHideCargoShipWidget>& type);

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Apply();

  bool hidden_ = false;
  int prevActiveFriendlies_ = -1;
  engine::Ref<CargoShip> cargoShip_;
};

}  // namespace game
