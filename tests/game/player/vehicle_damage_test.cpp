// The helicopter's health: damage only while flown, regeneration, crashes into scenery, the
// destruction sequence and its event, and a reset that cuts it short.

#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/level/flow/level_manager.h"
#include "game/player/flight/ql_vehicle_controller.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/player/weapons/weapon_base_class.h"

namespace game {
namespace {

// The box is 22 long, so the nose is 11 ahead of the position, which the wall tests count on. No
// minimum crash speed is authored.
constexpr std::string_view kHelicopter = R"(
- name: Heli
  tag: PlayerVehicle
  layer: 11
  components:
    - RigidBody: {mass: 1000, useGravity: false}
    - BoxCollider: {size: [8, 7, 22]}
    - PlayerVehicle:
        defaultVehicleControllerName: Hover
        airFrame: AirFrame
        maximumHealthPoints: 1000
        contactDamage: 5
        _instantDeathCrashAngleThreshold: 150
    - QLVehicleController: {enabled: false, properties: {name: Hover}}
  children:
    - {name: AirFrame, components: [ModelRenderer: {}]}
)";

// The extra YAML is appended to the same top-level list, so its entries must start at the left
// margin with a dash, as kWall does.
struct VehicleDamage : ::testing::Test {
  explicit VehicleDamage(const std::string& extra = "") : scene(std::string(kHelicopter) + extra) {}

  engine::TestScene scene;
  // The comma expression makes AddTemplate run during member initialisation, after scene has been
  // built. The bool exists just to carry the call.
  bool templates = (scene.AddTemplate("Splatter", "{name: Splatter}"), true);
  engine::SceneObject& heli = scene["Heli"];
  PlayerVehicle& vehicle = *heli.GetComponent<PlayerVehicle>();
  QLVehicleController& controller = *heli.GetComponent<QLVehicleController>();
  engine::RigidBody& body = *heli.GetComponent<engine::RigidBody>();

  // A test may call this more than once: the reset comes first, so health and state from the last
  // flight do not carry over into the next.
  void Fly(glm::vec3 at = {0, 200, 0}) {
    scene.RunTicks(1);
    vehicle.ResetVehicle();
    vehicle.SpawnPlayerVehicle(at, glm::quat(1, 0, 0, 0));
    vehicle.inGameStateSubState = VechicleStateInGameSubstates::UnderPlayerControl;
    vehicle.ChangeState(VehicleState::InGame);
  }
};

TEST_F(VehicleDamage, CountsOnlyWhileFlownAndDestroysOnceAtZero) {
  scene.RunTicks(1);
  vehicle.VehicleDamage(100);
  EXPECT_EQ(vehicle.currentHealthPoints, 1000) << "parked";
  std::vector<float> hits;
  // The event is static and shared by vehicles, so the listener is tied to this one. It records
  // the health after each hit.
  PlayerVehicle::OnPlayerVehicleHit.Add(&vehicle,
                                        [&](float health, float) { hits.push_back(health); });
  int destroyed = 0;
  PlayerVehicle::OnPlayerVehicleDestroyed.Add(&vehicle, [&](glm::vec3) { ++destroyed; });
  Fly();
  // Drops whatever was announced during Fly, so that the list holds just the hits that follow.
  hits.clear();

  vehicle.VehicleDamage(400);
  // 1000 - 400 = 600, and 600 - 600 = 0. Reaching zero is enough, the health need not go below it.
  // The wreck then falls: gravity is switched on and the controller off.
  vehicle.VehicleDamage(600);
  EXPECT_EQ(vehicle.vehicleState, VehicleState::Exploading) << "exactly 0 destroys";
  EXPECT_TRUE(body.useGravity);
  EXPECT_FALSE(controller.enabled());
  vehicle.VehicleDamage(50);
  EXPECT_EQ(hits, (std::vector<float>{600, 0})) << "no damage once destroyed";

  // The event follows about 20 frames after the destruction. The first 25 ticks take it in, and
  // the next 30 would show a second one.
  scene.RunTicks(25);
  EXPECT_EQ(destroyed, 1);
  scene.RunTicks(30);
  EXPECT_EQ(destroyed, 1);
}

TEST_F(VehicleDamage, AResetDuringTheDestructionSequenceSendsNoDestroyedEvent) {
  int destroyed = 0;
  PlayerVehicle::OnPlayerVehicleDestroyed.Add(&vehicle, [&](glm::vec3) { ++destroyed; });
  Fly();
  vehicle.VehicleDamage(PlayerVehicle::kInstantDeathDamage);
  // Five ticks end before the event is due, so the reset falls inside the sequence.
  scene.RunTicks(5);
  vehicle.ResetVehicle();
  // Long past the moment at which the cancelled sequence would have sent its event.
  scene.RunTicks(40);
  EXPECT_EQ(destroyed, 0);
  EXPECT_EQ(vehicle.currentHealthPoints, 1000);
  EXPECT_EQ(vehicle.vehicleState, VehicleState::Preloaded);

  // The second flight shows that the sequence starts from its beginning again: a countdown left
  // over from the first would send the event too early.
  Fly();
  vehicle.VehicleDamage(PlayerVehicle::kInstantDeathDamage);
  scene.RunTicks(19);
  EXPECT_EQ(destroyed, 0) << "the meshes stay off for about 20 frames first";
  scene.RunTicks(3);
  EXPECT_EQ(destroyed, 1);
}

TEST_F(VehicleDamage, RegenerationStopsAtFullHealthAndIsAnnounced) {
  vehicle.autoGenerateHealth = true;
  // The rate is a share of the maximum: 0.5 * 1000 is 500 a second, and at 60 steps a second 500 /
  // 60 is about 8.3.
  vehicle.healthGenerationPerSecond = 0.5f;  // 500 a second, about 8.3 a step
  Fly();
  vehicle.VehicleDamage(20);
  float shown = 0;
  // Added after the hit, so the value shown can come only from the regeneration.
  PlayerVehicle::OnPlayerVehicleHit.Add(&vehicle, [&](float health, float) { shown = health; });
  scene.RunTicks(2);
  EXPECT_GT(vehicle.currentHealthPoints, 980);
  EXPECT_LT(vehicle.currentHealthPoints, 1000);
  // Two steps lead from 980 to about 996.7. Four would give about 1013, which is cut to 1000.
  scene.RunTicks(2);
  EXPECT_EQ(vehicle.currentHealthPoints, 1000) << "clamped, not past full";
  EXPECT_EQ(shown, 1000) << "the health bar reaches full";
  vehicle.Pause();
  vehicle.currentHealthPoints = 500;
  scene.RunTicks(5);
  EXPECT_EQ(vehicle.currentHealthPoints, 500) << "no regeneration while paused";
}

// The vehicle is under the player's control when the pause comes, so resuming has to give the
// controller back as well as the state.
TEST_F(VehicleDamage, TheLevelStateDrivesTheVehicleStateExceptAtTheEnd) {
  Fly();
  vehicle.OnLevelStateChanged(LevelState::Paused);
  EXPECT_EQ(vehicle.vehicleState, VehicleState::Paused);
  vehicle.OnLevelStateChanged(LevelState::Ingame);
  EXPECT_EQ(vehicle.vehicleState, VehicleState::InGame);
  EXPECT_TRUE(controller.enabled()) << "paused while flown: flown again";
  // The end of a level leaves the vehicle as it is, in contrast to the pause above, so the
  // helicopter is not frozen or parked by the result.
  for (LevelState end : {LevelState::Failed, LevelState::Completed}) {
    vehicle.OnLevelStateChanged(end);
    EXPECT_EQ(vehicle.vehicleState, VehicleState::InGame);
  }
}

TEST_F(VehicleDamage, FirePressesReachOnlyAuthoredSlots) {
  Fly();
  vehicle.FireButtonPress(0, true);  // no slots authored: nothing to press, nothing to report
  WeaponBaseClass& gun = heli.AddComponent<WeaponBaseClass>();
  vehicle.weapons.emplace_back(&gun);
  vehicle.FireButtonPress(0, true);
  EXPECT_TRUE(gun._isTriggerPressed);
  vehicle.FireButtonPress(2, false);  // releases of missing slots come every frame: quiet
  // The expectation has to be in place before the press that logs the error. With one slot
  // authored, index 2 is out of range; a press there is reported, while the release before it
  // passed in silence.
  engine::ExpectErrorLog("(PlayerVehicle): no weapon slot 2");
  vehicle.FireButtonPress(2, true);
}

// A wall ahead of the helicopter; the crash angle comes from the controller's last velocity.
constexpr std::string_view kWall = R"(
- name: Wall
  position: [0, 200, 30]
  components: [BoxCollider: {size: [200, 200, 10]}]
)";

// The wall's near face is at 30 - 5 = 25 and the nose starts at 11, so 14 units lie between them.
struct Crash : VehicleDamage {
  Crash() : VehicleDamage(std::string(kWall)) {}

  // The body's velocity brings the helicopter to the wall, while the controller's last velocity
  // decides the crash angle. Setting them apart lets a case choose any angle and still be sure of
  // contact: at 600 a second, 14 units take less than three ticks.
  void FlyIntoTheWall(glm::vec3 lastVelocity) {
    Fly();
    body.SetVelocity({0, 0, 600});
    controller.velocityPreviousFrame = lastVelocity;
    scene.RunTicks(3);
  }
};

// The angle is taken between the last velocity and the wall's normal, which points back along -z.
// Flying along +z gives 180 degrees and along +x gives 90. The comparison is strict: 90 against a
// threshold of 90 survives, against 89 it does not.
TEST_F(Crash, HeadOnIsFatalAndAGrazeAtTheThresholdIsNot) {
  struct Case {
    glm::vec3 lastVelocity;
    float threshold;
    bool fatal;
  };
  // No minimum speed is authored here: the angle alone decides, at any speed.
  for (const Case& c : {Case{{0, 0, 100}, 150, true},  // 180 degrees
                        Case{{0, 0, 2}, 150, true},    // head-on at walking pace
                        Case{{100, 0, 0}, 90, false},  // a graze is exactly 90
                        Case{{100, 0, 0}, 89, true}}) {
    vehicle._instantDeathCrashAngleThreshold = c.threshold;
    vehicle.GUISplatterEffectPrefab = nullptr;
    FlyIntoTheWall(c.lastVelocity);
    EXPECT_EQ(vehicle.vehicleState == VehicleState::Exploading, c.fatal) << c.threshold;
    // Moves the helicopter clear of the wall and lets the contact end, so that the next case
    // begins with a new one.
    heli.SetPosition({0, 200, -100});
    scene.RunTicks(2);
  }
}

// The crash angle reads only the direction of the last velocity: drifting or backing into
// something at walking pace is as head-on as a dive into it, and must cost a bump, not the
// helicopter.
TEST_F(Crash, AHeadOnTouchBelowTheMinimumSpeedIsABumpThatCostsContactDamage) {
  vehicle._instantDeathMinimumSpeed = 20;
  vehicle.GUISplatterEffectPrefab = scene.library().LoadTemplate("Splatter");
  struct Case {
    glm::vec3 lastVelocity;
    bool fatal;
  };
  // The four cases are head-on at 180 degrees, above the authored threshold of 150, so speed alone
  // separates them. The minimum itself counts as fatal: 19.9 is a bump, 20 a crash.
  for (const Case& c : {Case{{0, 0, 5}, false},      // drifting in at walking pace
                        Case{{0, 0, 19.9f}, false},  // just under the minimum
                        Case{{0, 0, 20}, true},      // at it
                        Case{{0, 0, 100}, true}}) {
    FlyIntoTheWall(c.lastVelocity);
    EXPECT_EQ(vehicle.vehicleState == VehicleState::Exploading, c.fatal) << c.lastVelocity.z;
    if (!c.fatal) {
      // The bounds allow for several physics steps in contact at 5 points each, without fixing how
      // many there are.
      EXPECT_LT(vehicle.currentHealthPoints, 1000) << "a bump costs contact damage";
      EXPECT_GT(vehicle.currentHealthPoints, 900) << "and no more";
    }
    heli.SetPosition({0, 200, -100});
    scene.RunTicks(2);
  }
}

// The last velocity of (100, 0, 0) makes a 90 degree graze, under the threshold of 150, so the
// helicopter survives and its contact damage can be measured.
TEST_F(Crash, AFirstContactSplattersOnceAndAContinuingOneKeepsCosting) {
  vehicle.GUISplatterEffectPrefab = scene.library().LoadTemplate("Splatter");
  FlyIntoTheWall({100, 0, 0});
  EXPECT_TRUE(scene.Find("Splatter")) << "one splatter";
  const float afterFirst = vehicle.currentHealthPoints;
  EXPECT_LT(afterFirst, 1000);
  EXPECT_GT(body.velocity().y, 0) << "bounced up";

  vehicle.GUISplatterEffectPrefab = nullptr;  // no bounce: the contact goes on
  // At z 20 the box spans 9 to 31 and so overlaps the wall, which begins at 25. With no velocity
  // of its own, the helicopter stays in touch.
  heli.SetPosition({0, 200, 20});
  body.SetVelocity({0, 0, 0});
  scene.RunTicks(10);
  // Asks for at least five physics steps in ten ticks, 5 * 5 = 25 points, since the two need not
  // run at the same rate.
  EXPECT_LE(vehicle.currentHealthPoints, afterFirst - 5 * 5) << "5 a physics step of contact";
}

}  // namespace
}  // namespace game
