// What the helicopter shows of its state (smoke, spray, the rotor's strike, a facing held
// within its climb) and the weapon levels that credits buy.

#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/testing/test_scene.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/player/effects/close_to_surface_effect.h"
#include "game/player/effects/rotation_constraint.h"
#include "game/player/effects/rotor_collision_damage.h"
#include "game/player/firing/auto_upgrades.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/progress/scoring_system.h"

namespace game {
namespace {

// The geometry is set so that each place isolates one contact. The cliff's box is 10 deep around z
// 500, so its near face is at z 495, and it spans y 150 to 250. The rotor hangs 7 above the
// helicopter's origin with a radius of 7. Gravity is off, so the helicopter does not fall between
// ticks.
constexpr std::string_view kHelicopter = R"(
- name: Heli
  tag: PlayerVehicle
  layer: 11
  components:
    - RigidBody: {mass: 1000, useGravity: false}
    - PlayerVehicle: {defaultVehicleControllerName: Hover, maximumHealthPoints: 1000}
    - QLVehicleController: {enabled: false, properties: {name: Hover}}
    - PlayerDamageSmokeTrail: {lightSmokeTrailGameObject: Light, heavySmokeTrailGameObject: Heavy}
  children:
    - {name: Light}
    - {name: Heavy}
    - name: Spray
      components:
        - ParticleSystem: {rate: 30}
        - CloseToSurfaceEffect: {startThreshold: 60, surfaceOffset: 0.5}
    - name: Rotor
      position: [0, 7, 0]
      components:
        - SphereCollider: {isTrigger: true, radius: 7}
        - RotorCollisionDamage: {hitEffect: {template: Sparks}}
- name: Cliff
  position: [0, 200, 500]
  components: [BoxCollider: {size: [100, 100, 10]}]
- name: CatchUpZone
  position: [0, 200, -1000]
  components:
    - RigidBody: {isKinematic: true, useGravity: false}
    - SphereCollider: {isTrigger: true, radius: 50}
)";

struct Effects : ::testing::Test {
  engine::TestScene scene{kHelicopter};
  // Members are initialised in declaration order, so the scene already exists here. The comma
  // expression runs AddTemplate for its effect and leaves true as the value.
  bool templates = (scene.AddTemplate("Sparks", "{name: Sparks}"), true);
  engine::SceneObject& heli = scene["Heli"];
  PlayerVehicle& vehicle = *heli.GetComponent<PlayerVehicle>();

  // Puts the helicopter into play at a chosen point, facing straight ahead. The substate is
  // written before ChangeState, so whatever the change sets off already finds the player in
  // control. The closing tick lets the effects react before the caller looks at them.
  void Fly(glm::vec3 at = {0, 200, 0}) {
    scene.RunTicks(1);
    vehicle.ResetVehicle();
    vehicle.SpawnPlayerVehicle(at, glm::quat(1, 0, 0, 0));
    vehicle.inGameStateSubState = VechicleStateInGameSubstates::UnderPlayerControl;
    vehicle.ChangeState(VehicleState::InGame);
    scene.RunTicks(1);
  }
};

TEST_F(Effects, SmokeTrailsFollowTheShareOfHealthLeft) {
  Fly();
  struct Case {
    float health;
    bool light, heavy;
  };
  // With a maximum of 1000, the cases sit around shares of 40 and 20 percent: 390 lights the first
  // trail, 190 both, and exactly 400 neither. The order matters too: 400 follows a case with both
  // trails on, so it also shows that they go out again. At zero health neither shows, though the
  // share is at its lowest.
  for (const Case& c : {Case{390, true, false}, Case{190, true, true}, Case{400, false, false},
                        Case{0, false, false}, Case{1000, false, false}}) {
    vehicle.currentHealthPoints = c.health;
    scene.RunTicks(1);
    EXPECT_EQ(scene["Heli/Light"].activeSelf(), c.light) << c.health;
    EXPECT_EQ(scene["Heli/Heavy"].activeSelf(), c.heavy) << c.health;
  }
}

TEST_F(Effects, SprayRunsBelowTheThresholdOnTheSeaUnderTheHelicopter) {
  Fly({10, 60, 20});
  CloseToSurfaceEffect& spray = *scene["Heli/Spray"].GetComponent<CloseToSurfaceEffect>();
  EXPECT_FALSE(spray.isCloseToSurface) << "exactly at the threshold it is off";
  heli.SetPosition({10, 30, 20});
  scene.RunTicks(1);
  EXPECT_TRUE(spray.isCloseToSurface);
  // The spray is a child of the helicopter but keeps its own height: x and z come from the
  // helicopter, y from surfaceOffset above a sea at 0.
  EXPECT_EQ(scene["Heli/Spray"].position(), glm::vec3(10, 0.5f, 20));
  // Height 30 is half the threshold of 60, so the scale is 0.2 + 0.8 * 0.5 = 0.6.
  EXPECT_NEAR(scene["Heli/Spray"].localScale().x, 0.6f, 1e-5f) << "halfway from 0.2 to full";
}

TEST_F(Effects, TheRotorGrindsHealthAwayWhileFlownAndThrowsSparksAtItself) {
  // At z 490 the rotor's sphere reaches z 497, 2 past the cliff's near face at 495.
  Fly({0, 200, 490});  // the rotor inside the cliff
  RotorCollisionDamage& rotor = *scene["Heli/Rotor"].GetComponent<RotorCollisionDamage>();
  ASSERT_TRUE(rotor._isColliding);
  // Read after Fly, whose last tick may already have cost health, so that just the five ticks
  // below are counted.
  const float before = vehicle.currentHealthPoints;
  scene.RunTicks(5);
  EXPECT_EQ(vehicle.currentHealthPoints, before - 5 * 2) << "2 a frame";
  engine::SceneObject* sparks = scene.Find("Sparks");
  ASSERT_TRUE(sparks);
  EXPECT_EQ(sparks->position(), glm::vec3(0, 207, 490)) << "at the rotor, not the origin";

  vehicle.vehicleState = VehicleState::Paused;  // written directly, as intro timers do
  const float paused = vehicle.currentHealthPoints;
  scene.RunTicks(3);
  EXPECT_EQ(vehicle.currentHealthPoints, paused) << "no strike out of play";
  EXPECT_TRUE(rotor._isColliding) << "the contact still counts";

  heli.SetPosition({0, 200, 0});
  scene.RunTicks(2);
  EXPECT_FALSE(rotor._isColliding);
  // The strike is taken from the vehicle's health points; the rotor's own health stays as it was.
  EXPECT_EQ(rotor.health, 100);
}

TEST_F(Effects, TheRotorPassesThroughTriggerZonesUnharmed) {
  // The rotor's centre is 7 from the zone's and its radius is 7, so it lies wholly within the
  // zone's 50. Only the zone being a trigger keeps this from counting as a strike.
  Fly({0, 200, -1000});  // the rotor inside a boat's catch-up zone
  RotorCollisionDamage& rotor = *scene["Heli/Rotor"].GetComponent<RotorCollisionDamage>();
  const float before = vehicle.currentHealthPoints;
  scene.RunTicks(5);
  EXPECT_FALSE(rotor._isColliding);
  EXPECT_EQ(vehicle.currentHealthPoints, before);
  EXPECT_FALSE(scene.Find("Sparks"));
}

TEST(RotationConstraint, HoldsTheFacingWithinTheClimbAngle) {
  engine::TestScene scene(R"(
name: Nose
components: [RotationConstraint: {maxClimbAngle: 70}]
)");
  scene.RunTicks(1);
  engine::SceneObject& nose = scene["Nose"];
  // Both signs are tried beyond the limit, then the limit itself and a climb inside it: 80 becomes
  // 70, -80 becomes -70, while 70 and 30 stay.
  for (float climb : {80.0f, -80.0f, 70.0f, 30.0f}) {
    // A positive turn about x points the nose down, hence the minus sign.
    nose.SetEulerAngles({-climb, 0, 0});
    scene.RunTicks(1);
    const float expected = std::clamp(climb, -70.0f, 70.0f);
    EXPECT_NEAR(glm::degrees(std::asin(nose.forward().y)), expected, 0.01f) << climb;
  }
}

// Weapon levels as states of a sequence, stepped by the player's credits.
struct Upgrades : ::testing::Test {
  // State names, children and thresholds pair up by position: Basic at 0, Double at 10, Heavy at
  // 20.
  engine::TestScene scene{R"(
name: Levels
components:
  - GameObjectStateMachine: {useStateSequence: true, stateSequence: [Basic, Double, Heavy], defaultState: Basic, executeDefaultStateOnEnable: true}
  - AutoUpgrades: {triggerMode: Credit, upgradeLevels: [0, 10, 20]}
children: [{name: Basic}, {name: Double}, {name: Heavy}]
)"};
  AutoUpgrades& upgrades = *scene["Levels"].GetComponent<AutoUpgrades>();

  // The amount is the whole balance, not a gain: Credits(20) after Credits(25) means 20 credits,
  // not 45.
  void Credits(int amount) {
    ScoringSystem::OnPlayerCreditsUpdated.Raise(amount);
    scene.RunTicks(1);
  }
  bool Active(std::string_view level) {
    return scene[std::string("Levels/") + std::string(level)].activeSelf();
  }
};

TEST_F(Upgrades, CreditsExactlyAtAThresholdUpgradeAndNoneResetToTheFirstLevel) {
  scene.RunTicks(1);
  ASSERT_TRUE(Active("Basic"));
  EXPECT_EQ(upgrades.triggerPointForNextUpgradeLevel, 10);
  Credits(10);
  EXPECT_EQ(upgrades.currentUpgradeLevel, 1);
  EXPECT_TRUE(Active("Double"));
  // Only a balance equal to the awaited trigger point upgrades. 25 is not 20, so the level stays
  // at 1 and 20 is still awaited, which is why the next call succeeds.
  Credits(25);
  EXPECT_EQ(upgrades.currentUpgradeLevel, 1) << "jumping past 20 skips that level";
  Credits(20);
  EXPECT_EQ(upgrades.currentUpgradeLevel, 2);
  EXPECT_EQ(upgrades.triggerPointForNextUpgradeLevel, AutoUpgrades::kNoFurtherUpgrade);
  Credits(20);
  EXPECT_EQ(upgrades.currentUpgradeLevel, 2) << "the last level goes no further";
  // A balance of zero resets the level even from the last one, where no further trigger point is
  // left.
  Credits(0);
  EXPECT_EQ(upgrades.currentUpgradeLevel, 0);
  EXPECT_TRUE(Active("Basic"));
}

TEST_F(Upgrades, ASingleLevelNeverUpgrades) {
  upgrades.upgradeLevels = {0};
  scene.RunTicks(1);
  // Switching the object off and on makes it enable again, this time with the one-entry list in
  // place.
  scene["Levels"].SetActive(false);
  scene["Levels"].SetActive(true);
  EXPECT_EQ(upgrades.triggerPointForNextUpgradeLevel, AutoUpgrades::kNoFurtherUpgrade);
  Credits(0);
  // Neither the reset value nor a huge balance may move a list that has no second level.
  Credits(999999999);
  EXPECT_EQ(upgrades.currentUpgradeLevel, 0);
}

}  // namespace
}  // namespace game
