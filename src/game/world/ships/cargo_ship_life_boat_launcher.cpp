/*
 * Checks the ship each frame until pirates have boarded it, then waits out the count-down and
 * plays the boat's path. Two flags keep this to one launch per enabling, and enabling again resets
 * both.
 */
#include "game/world/ships/cargo_ship_life_boat_launcher.h"

#include "engine/scene/field_codec.h"
#include "game/world/paths/proxy_path_animator.h"
#include "game/world/ships/cargo_ship.h"

namespace game {

void CargoShipLifeBoatLauncher::Describe(engine::Type<CargoShipLifeBoatLauncher>& type) {
  type.Field("cargoShip", &CargoShipLifeBoatLauncher::cargoShip)
      .Field("countDownTime", &CargoShipLifeBoatLauncher::countDownTime, "seconds")
      .Operation("LaunchLifeBoat", &CargoShipLifeBoatLauncher::LaunchLifeBoat);
}
REGISTER_COMPONENT(CargoShipLifeBoatLauncher, engine::Component);

void CargoShipLifeBoatLauncher::OnCreate() {
  m_proxyPathAnimator = GetComponent<ProxyPathAnimator>();
}

void CargoShipLifeBoatLauncher::OnEnable() {
  lifeBoatLaunched = false;
  m_countDownStarted = false;
}

void CargoShipLifeBoatLauncher::Update() {
  if (lifeBoatLaunched || m_countDownStarted) return;
  const CargoShip* ship = cargoShip.TryGet();
  if (!ship || !ship->boardedByPirates()) return;
  // Set before the wait, because `lifeBoatLaunched` stays false until the count-down ends and each
  // frame until then would start another one.
  m_countDownStarted = true;
  StartRoutine(LaunchSequenceTimer());
}

engine::Routine CargoShipLifeBoatLauncher::LaunchSequenceTimer() {
  co_await engine::Seconds(countDownTime);
  LaunchLifeBoat();
}

void CargoShipLifeBoatLauncher::LaunchLifeBoat() {
  // Set even when there is no animator, so that `Update()` stops watching.
  lifeBoatLaunched = true;
  if (ProxyPathAnimator* animator = m_proxyPathAnimator.TryGet()) animator->Play();
}

}  // namespace game
