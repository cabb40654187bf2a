// A skiff lying alongside the cargo ship, as the game ships them both, under the helicopter's
// gun from where a player flies: beside the ship, over it and ahead of it, 20 to 60 above the
// sea and 50 to 250 away. With the lock held on the skiff, each round is followed to what it
// strikes, and the skiff is timed until it sinks.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/physics/collider.h"
#include "engine/scene/ref.h"
#include "engine/testing/test_scene.h"
#include "game/core/systems/game_systems.h"
#include "game/enemies/base/enemy_base_class.h"
#include "game/player/targeting/player_targeting.h"
#include "game/player/targeting/targeting_properties.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/player/weapons/weapon_launcher_projectile.h"
#include "game/ui/hud/screen_space_targeting.h"

namespace game {
namespace {

// Notes what each of the gun's rounds strikes, in the tick it strikes it.
class RoundWatch : public engine::Component {
 public:
  std::map<std::string, int> struck;
  int fired = 0;

  static void Describe(engine::Type<RoundWatch>&) {}

 protected:
  void LateUpdate() override {
    for (engine::SceneObject* root : object().scene()->roots()) {
      if (root->name() != "Round") continue;
      auto* round = root->GetComponent<WeaponLauncherProjectile>();
      if (!round) continue;
      engine::Ref<engine::SceneObject> ref(*root);
      if (seen_.insert(ref).second) ++fired;
      if (round->m_projectileHasNotHitAnything || !counted_.insert(ref).second) continue;
      ++struck[What(round->hitInfo.object())];
    }
  }

 private:
  static std::string What(engine::SceneObject& hit) {
    if (hit.name() == "TargetVolume") return "skiff";
    if (hit.name() == "Skiff") return "skiff's own collider";
    if (hit.name() == "Collision") return "hull";
    if (hit.CompareTag("Cargo")) return "container";
    if (hit.CompareTag("Ground")) return "sea";
    return hit.name();
  }
  std::set<engine::Ref<engine::SceneObject>> seen_;
  std::set<engine::Ref<engine::SceneObject>> counted_;
};
REGISTER_COMPONENT(RoundWatch, engine::Component);

// The ship sails north at her usual speed, the skiff at her starboard boarding slot "1".
constexpr glm::vec3 kShipVelocity(0, 0, 25);
constexpr glm::vec3 kSlot(31, 0, -20);

constexpr std::string_view kSea = R"(
- {name: Heli, template: Player/PlayerVehicle}
- {name: CargoShip, template: Ships/CargoShip}
- {name: Skiff, template: Enemies/Boats/Boarding/Skiff}
- name: SeaFloor
  tag: Ground
  layer: 4
  position: [0, -10, 0]
  components: [BoxCollider: {center: [0, -50, 0], size: [40000, 100, 40000]}]
- name: LockZone
  components: [ScreenSpaceTargeting: {enabled: false}, RoundWatch]
)";

struct Approach {
  const char* where;
  glm::vec3 offset;  // from the skiff
};

struct Outcome {
  std::map<std::string, int> struck;
  int fired = 0;
  float sunkAfter = -1;  // seconds of fire, or -1 when she still floats
};

Outcome FireAtTheSkiffFrom(glm::vec3 offset, float seconds) {
  GameSystems::isReady = true;
  engine::TestScene scene(kSea);
  scene.Build();
  engine::SceneObject& heli = scene["Heli"];
  engine::SceneObject& ship = scene["CargoShip"];
  engine::SceneObject& skiff = scene["Skiff"];
  auto& vehicle = *heli.GetComponent<PlayerVehicle>();
  auto& targeting = *heli.GetComponent<PlayerTargeting>();
  auto& zone = *scene["LockZone"].GetComponent<ScreenSpaceTargeting>();
  auto& watch = *scene["LockZone"].GetComponent<RoundWatch>();
  auto* boat = skiff.GetComponent<EnemyBaseClass>();
  auto* properties = skiff.GetComponent<TargetingProperties>();

  glm::vec3 shipAt(0);
  // A sunk skiff may be destroyed in the tick that sinks her: after that only this reference
  // may be asked about her.
  const engine::Ref<engine::SceneObject> skiffRef(&skiff);
  const auto afloat = [&] {
    return skiffRef && skiff.activeSelf() && boat->currentHealthPoints > 0;
  };
  auto place = [&] {
    ship.SetPosition(shipAt);
    if (afloat()) skiff.SetPosition(shipAt + kSlot);
    const glm::vec3 at = shipAt + kSlot + offset;
    heli.SetPosition(at);
    heli.LookAt(shipAt + kSlot);
  };
  place();
  scene.RunTicks(1);
  place();
  heli.SetActive(true);
  // In play, but placed by hand: no flight controller takes it over.
  vehicle.vehicleState = VehicleState::InGame;
  vehicle.inGameStateSubState = VechicleStateInGameSubstates::UnderPlayerControl;
  vehicle.SetIsKinematic(true);
  targeting.screenSpaceTargeting = &zone;

  Outcome outcome;
  const int ticks = static_cast<int>(seconds * 60);
  for (int tick = 0; tick < ticks; ++tick) {
    shipAt += kShipVelocity / 60.0f;
    place();
    const bool locked = afloat();
    zone.targetLock = locked;
    zone.closestObject = locked ? &skiff : nullptr;
    vehicle.FireButtonPress(0, locked, locked ? properties : nullptr);
    scene.RunTicks(1);
    if (outcome.sunkAfter < 0 && !afloat()) outcome.sunkAfter = (tick + 1) / 60.0f;
  }
  vehicle.FireButtonPress(0, false, nullptr);
  scene.RunTicks(30);
  outcome.struck = watch.struck;
  outcome.fired = watch.fired;
  return outcome;
}

// The rounds pass through the ship they guard: from over her deck, from ahead and from her far
// side, as well as from beside her, three rounds reach the skiff and sink her, none is spent on
// the hull or the crates on deck, and the guns lead a skiff that moves with the ship.
TEST(SkiffAlongside, SinksWithinThreeSecondsOfFireFromWhereAPlayerFlies) {
  const Approach approaches[] = {
      {"beside, 50 out, 20 up", {50, 20, 0}},
      {"beside, 250 out, 60 up", {250, 60, 0}},
      {"beside and astern, 100 out, 40 up", {100, 40, -100}},
      {"over the ship, 40 up", {-31, 40, 0}},
      {"over the ship astern, 60 up, 100 back", {-31, 60, -100}},
      {"ahead of the bow, 250 ahead, 40 up", {-31, 40, 250}},
      {"off the bow, 150 ahead, 30 up", {10, 30, 150}},
      {"far side, 80 out, 40 up", {-140, 40, 0}},
      {"far side, 200 out, 60 up", {-260, 60, 0}},
      {"straight over her, 60 up", {2, 60, 1}},
      {"over her, 30 up, astern", {8, 30, -25}},
  };
  for (const Approach& approach : approaches) {
    SCOPED_TRACE(approach.where);
    const Outcome outcome = FireAtTheSkiffFrom(approach.offset, 3);
    EXPECT_GE(outcome.sunkAfter, 0) << "she still floats after three seconds of fire";
    EXPECT_EQ(outcome.struck.count("hull"), 0u);
    EXPECT_EQ(outcome.struck.count("container"), 0u);
    EXPECT_EQ(outcome.struck.count("skiff's own collider"), 0u)
        << "a round on the skiff's own collider is spent without harming her";
    EXPECT_GE(outcome.struck.count("skiff") ? outcome.struck.at("skiff") : 0, 3);
  }
}

}  // namespace
}  // namespace game
