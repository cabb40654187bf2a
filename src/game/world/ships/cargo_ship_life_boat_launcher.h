#pragma once

// The ship's life boat: some seconds after pirates have boarded the ship, the crew takes to it
// and it leaves along its authored path beside the sailing ship.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class CargoShip;
class ProxyPathAnimator;

class CargoShipLifeBoatLauncher : public engine::Component {
 public:
  engine::Ref<CargoShip> cargoShip;
  bool lifeBoatLaunched = false;
  float countDownTime = 0;  ///< Seconds from the boarding to the launch.

  void LaunchLifeBoat();

  static void Describe(engine::Type<CargoShipLifeBoatLauncher>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine LaunchSequenceTimer();

  engine::Ref<ProxyPathAnimator> m_proxyPathAnimator;
  bool m_countDownStarted = false;  // the count-down runs once per launch
};

}  // namespace game
