/*
 * Sets a turret at the origin against the player's helicopter and checks when it engages, where it
 * aims and how it is destroyed. Range builds the scene for either turret type and puts mission and
 * vehicle into play. Older() then gives an EnemyTurretScript its vehicle and target, while tests
 * of EnemyTurretScriptNew set the target themselves. Most tests let ticks run; those about
 * interception call FireAtTarget() directly, right after changing the helicopter's velocity.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <limits>
#include <string>

#include "engine/physics/rigid_body.h"
#include "engine/testing/test_scene.h"
#include "game/enemies/turrets/enemy_turret_script.h"
#include "game/enemies/turrets/enemy_turret_script_new.h"
#include "game/level/missions/mission_manager.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/player/weapons/weapon_launcher.h"
#include "game/world/objects/level_object.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

// A turret of either kind at the origin with a range of 100, and the player's helicopter on the
// player's layer at `at`.
struct Range {
  // The turret text is placed in a component list, so it may bring further components on lines of
  // its own, indented by four spaces and a dash.
  Range(const std::string& turret, const std::string& at, bool withWreck = false)
      : scene(R"(
- name: MissionManager
  components: [MissionManager: {}]
- name: LevelObjects
- name: Level
  components: [LevelSystems: {}]
- name: Turret
  components:
    - )" + turret +
              R"(
  children:
    - {name: TurretBase}
    - name: TurretHead
      position: [0, 2, 0]
      children: [{name: TurretWeapon, components: [WeaponLauncher: {projectileSpeed: 400}]}]
- name: Heli
  layer: 11
  position: )" +
              at + R"(
  components:
    - RigidBody: {isKinematic: true, useGravity: false}
    - SphereCollider: {radius: 5}
    - PlayerVehicle: {enabled: false}  # only its state is read here
)") {
    if (withWreck) scene.AddTemplate("Wreck", "{name: Wreck, components: [LevelObject: {}]}");
    // Firing depends on both the mission's state and the vehicle's, so they start in play here,
    // and a test that needs another state overwrites it after construction.
    scene["MissionManager"].GetComponent<MissionManager>()->state =
        MissionManager::State::InProgress;
    heli = &scene["Heli"];
    vehicle = heli->GetComponent<PlayerVehicle>();
    vehicle->vehicleState = VehicleState::InGame;
    launcher = scene["Turret/TurretHead/TurretWeapon"].GetComponent<WeaponLauncher>();
  }
  // Usable only on a range built with an EnemyTurretScript, since the component found is written
  // to at once.
  EnemyTurretScript* Older() {
    auto* turret = scene["Turret"].GetComponent<EnemyTurretScript>();
    turret->playerVehicle = vehicle;
    turret->SetTargetGameObject(heli);
    return turret;
  }
  bool Firing() const { return launcher->_isTriggerPressed; }
  TestScene scene;
  SceneObject* heli = nullptr;
  PlayerVehicle* vehicle = nullptr;
  WeaponLauncher* launcher = nullptr;
};

// Mask 2048 is 1 << 11, the helicopter's layer.
constexpr const char* kOlder =
    "EnemyTurretScript: {healthPoints: 10, standAloneMode: true, predictiveAim: true, "
    "maximumFiringRange: 100, targetLayerMask: 2048}";

TEST(EnemyTurretScript, FiresOnlyAtAHelicopterInRangeInPlayAndWhileTheMissionRuns) {
  struct Row {
    const char* at;
    VehicleState vehicle;
    MissionManager::State mission;
    bool fires;
  };
  // The first row meets all conditions and each other row breaks just one. At 102 the near side of
  // the helicopter's collider, radius 5, is only 97 away, so range is not judged by that surface.
  for (const Row row : {
           Row{"[0, 2, 60]", VehicleState::InGame, MissionManager::State::InProgress, true},
           Row{"[0, 2, 102]", VehicleState::InGame, MissionManager::State::InProgress, false},
           Row{"[0, 2, 60]", VehicleState::Paused, MissionManager::State::InProgress, false},
           Row{"[0, 2, 60]", VehicleState::InGame, MissionManager::State::ContentComplete, false},
       }) {
    Range range(kOlder, row.at);
    range.Older();
    range.vehicle->vehicleState = row.vehicle;
    range.scene["MissionManager"].GetComponent<MissionManager>()->state = row.mission;
    range.scene.RunTicks(3);
    EXPECT_EQ(range.Firing(), row.fires) << row.at << " " << int(row.vehicle);
  }
}

TEST(EnemyTurretScript, WithoutPredictiveAimItTurnsToTheHelicopterButNeverFires) {
  // The helicopter is about 71 units away, inside the range of 100, and the state is in play, so
  // the missing predictiveAim is what keeps the turret from firing.
  Range range(
      "EnemyTurretScript: {healthPoints: 10, standAloneMode: true, maximumFiringRange: "
      "100, targetLayerMask: 2048}",
      "[50, 2, 50]");
  range.Older();
  range.scene.RunTicks(3);
  EXPECT_FALSE(range.Firing());
  const glm::vec3 facing = range.scene["Turret/TurretBase"].forward();
  EXPECT_NEAR(glm::dot(facing, glm::normalize(glm::vec3(1, 0, 1))), 1, 1e-3f);
}

TEST(EnemyTurretScript, AHelicopterTooFastToMeetIsAimedAtTheOriginAndFiredAt) {
  Range range(kOlder, "[0, 2, 60]");
  EnemyTurretScript* turret = range.Older();
  // Two ticks let the turret lock on before the helicopter gets its speed.
  range.scene.RunTicks(2);
  range.heli->GetComponent<engine::RigidBody>()->isKinematic = false;
  // With the shot at 400 and the target crossing at 800 from 60 away, meeting at time t needs
  // (800² - 400²)t² + 60² = 0, which no real t solves. The aim falls back to the origin, yet the
  // trigger is pressed.
  range.heli->GetComponent<engine::RigidBody>()->SetVelocity({800, 0, 0});
  turret->FireAtTarget();
  EXPECT_EQ(turret->aimCoordinates, glm::vec3(0));
  EXPECT_TRUE(range.Firing());
}

// A helicopter exactly as fast as the shot leaves the equation degenerate, coming or going, and the
// turret aims at the origin. Going away, the time it keeps is minus infinity; coming on, NaN.
TEST(EnemyTurretScript, AHelicopterAsFastAsTheShotHasNoInterceptionTime) {
  // The helicopter starts at z 60, so the positive value carries it away from the turret and the
  // negative one brings it closer. Either way the squared speeds cancel, 400² - 400² = 0, and the
  // t² term of the interception equation vanishes.
  for (const float towards : {-400.0f, 400.0f}) {
    Range range(kOlder, "[0, 2, 60]");
    EnemyTurretScript* turret = range.Older();
    range.scene.RunTicks(2);
    range.heli->GetComponent<engine::RigidBody>()->isKinematic = false;
    range.heli->GetComponent<engine::RigidBody>()->SetVelocity({0, 0, towards});
    turret->FireAtTarget();
    if (towards > 0) {
      EXPECT_EQ(turret->timeToImpact, -std::numeric_limits<float>::infinity()) << towards;
    } else {
      // NaN compares unequal even to itself, so an equality check could not pass here.
      EXPECT_TRUE(std::isnan(turret->timeToImpact)) << towards << ": " << turret->timeToImpact;
    }
    EXPECT_EQ(turret->aimCoordinates, glm::vec3(0)) << towards;
  }
}

TEST(EnemyTurretScript, KeepsItsLockWhenTheRayMissesEverything) {
  Range range(kOlder, "[0, 2, 60]");
  EnemyTurretScript* turret = range.Older();
  range.scene.RunTicks(2);
  ASSERT_TRUE(turret->lockOnTarget);
  // With an empty mask the ray can hit nothing, so it gives no answer about the target, and the
  // lock must stay as it was.
  turret->targetLayerMask = 0;
  range.scene.RunTicks(2);
  EXPECT_TRUE(turret->lockOnTarget);
}

TEST(EnemyTurretScriptNew, EngagesOnlyOnItsLowerSideAndWithinItsRange) {
  struct Row {
    const char* at;
    bool fires;
  };
  // Only negative z is engaged. The row at 0 is on neither side, and the row at -100 stands at the
  // limit of 100 measured along z; neither is engaged.
  for (const Row row : {Row{"[0, 2, -60]", true}, Row{"[0, 2, 60]", false}, Row{"[0, 2, 0]", false},
                        Row{"[0, 2, -100]", false}}) {
    Range range("EnemyTurretScriptNew: {maximumFiringRange: 100, targetLayerMask: 2048}", row.at);
    auto* turret = range.scene["Turret"].GetComponent<EnemyTurretScriptNew>();
    turret->targetGameObject = range.heli;
    range.scene.RunTicks(3);
    EXPECT_EQ(turret->targetInRange && turret->lockOnTarget, row.fires) << row.at;
  }
}

TEST(EnemyTurretScriptNew, IsDestroyedOnceByWhatEntersItsVolume) {
  Range range(
      R"(EnemyTurretScriptNew: {maximumFiringRange: 100, onDestructionLeftOver: {template: Wreck}}
    - SphereCollider: {radius: 3, isTrigger: true}
    - RigidBody: {isKinematic: true, useGravity: false})",
      "[0, 2, 60]", true);
  engine::Ref<SceneObject> turret(&range.scene["Turret"]);
  // Moves the helicopter into the trigger sphere. It stays there for three ticks, yet only one
  // wreck may appear.
  range.heli->SetPosition({0, 0, 0});
  range.scene.RunTicks(3);
  // Either outcome counts as destroyed: the object is gone, which empties the reference, or it is
  // merely inactive.
  EXPECT_TRUE(!turret || !turret->active());
  int wrecks = 0;
  // Searches below every root, because the wreck may be placed under another object, and counts
  // only active ones.
  for (SceneObject* root : range.scene.scene()->roots())
    for (auto* wreck : root->GetComponentsInChildren<LevelObject>())
      wrecks += wreck->object().active();
  EXPECT_EQ(wrecks, 1);
}

}  // namespace
}  // namespace game
