// The gun mount's lead on a moving target, the magnet that draws pick-ups in, the repair crate,
// and the level scripts that take control away and hand it back.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "../partial_start.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/widget.h"
#include "game/core/data/game_database.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/systems/game_systems.h"
#include "game/player/flight/ql_vehicle_controller.h"
#include "game/player/pickups/vehicle_repair.h"
#include "game/player/player_script.h"
#include "game/player/targeting/player_targeting.h"
#include "game/player/targeting/targeting_properties.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/player/weapons/player_weapons_aim_script.h"
#include "game/player/weapons/weapon_launcher.h"
#include "game/progress/player_manager.h"
#include "game/ui/aiming/sight_reach_cue.h"
#include "game/ui/aiming/vehicle_forward_aim.h"
#include "game/ui/screen_manager.h"

namespace game {
namespace {

TEST(PlayerWeaponsAimScript, LeadsAMovingTargetAndFallsBackWhenItCannotBeCaught) {
  engine::TestScene scene(R"(
- name: Heli
  tag: PlayerVehicle
  components: [PlayerTargeting: {}]
  children:
    - name: Gun
      components: [WeaponLauncher: {projectileSpeed: 100}, PlayerWeaponsAimScript: {thePlayer: ..}]
- {name: Boat, position: [0, 0, 100]}
)");
  scene.RunTicks(1);
  PlayerWeaponsAimScript& aim = *scene["Heli/Gun"].GetComponent<PlayerWeaponsAimScript>();
  engine::SceneObject& boat = scene["Boat"];
  const float dt = 1.0f / 60;

  aim._previousTargetPosition = boat.position();
  EXPECT_EQ(aim.CalculatePredictiveAim(boat), glm::vec3(0, 0, 100)) << "standing still";
  EXPECT_NEAR(aim.timeToImpact, 1, 1e-4f);

  // Crossing at 30 a second: the round meets it where t solves |P + v t| = 100 t.
  aim._previousTargetPosition = boat.position() - glm::vec3(30 * dt, 0, 0);
  const glm::vec3 lead = aim.CalculatePredictiveAim(boat);
  const float t = 100 / std::sqrt(100.0f * 100 - 30 * 30);
  EXPECT_NEAR(aim.timeToImpact, t, 1e-3f);
  EXPECT_NEAR(lead.x, 30 * (t + 4 * dt), 1e-2f) << "ahead of the boat, and a few frames more";

  // Faster than a round flies, across or away: no meeting ahead, so aim at the boat itself
  // (running away, the meeting times are in the past, and aiming there would point behind).
  for (glm::vec3 escape : {glm::vec3(200, 0, 0), glm::vec3(0, 0, 200)}) {
    aim._previousTargetPosition = boat.position() - escape * dt;
    EXPECT_EQ(aim.CalculatePredictiveAim(boat), boat.position()) << escape.x << " " << escape.z;
  }
}

TEST(PlayerWeaponsAimScript, AimsAtANewlyTakenStillTargetWithoutLeadingItByTheJump) {
  engine::TestScene scene(R"(
- name: Heli
  tag: PlayerVehicle
  components: [PlayerTargeting: {}]
  children:
    - name: Gun
      components: [WeaponLauncher: {projectileSpeed: 500}, PlayerWeaponsAimScript: {thePlayer: ..}]
- name: Skiff
  position: [-200, 0, 100]
  components: [TargetingProperties: {aimSolutionMode: PredictiveLookAtGameObject}]
- name: Gunboat
  position: [200, 0, 100]
  components: [TargetingProperties: {aimSolutionMode: PredictiveLookAtGameObject}]
)");
  auto& targeting = *scene["Heli"].GetComponent<PlayerTargeting>();
  PlayerWeaponsAimScript& aim = *scene["Heli/Gun"].GetComponent<PlayerWeaponsAimScript>();
  for (const char* target : {"Skiff", "Gunboat", "Skiff"}) {
    targeting.targetProperties = scene[target].GetComponent<TargetingProperties>();
    scene.RunTicks(1);
    EXPECT_EQ(aim.predictiveAimCoordinates, scene[target].position()) << target;
  }
}

// The helicopter 30 over the sea with nothing locked, its camera 26 over it and 50 behind, and
// the forward-aim marker 150 ahead of it: the line from the camera through the marker meets the
// sea some 380 ahead. A balloon may stand on that line, close in front of the helicopter.
class AimAlongTheSight : public ::testing::Test {
 protected:
  AimAlongTheSight() {
    scene.Build();
    scene.RunTicks(2);
    GameSystems::isReady = true;  // stands in for the main scene
    PlayerManager::instance->currentPlayer = PlayerScript::instance;
    vehicle.vehicleState = VehicleState::InGame;
    vehicle.inGameStateSubState = VechicleStateInGameSubstates::UnderPlayerControl;
    scene["Sight"].GetComponent<VehicleForwardAim>()->Initialize();
  }

  // Where the gun's line of fire passes nearest to a point, and how far ahead that is.
  float MissBy(glm::vec3 point) {
    scene.RunTicks(2);
    const glm::vec3 from = gun.position();
    const float along = glm::dot(point - from, gun.forward());
    return glm::length(from + gun.forward() * along - point);
  }

  struct Expectations {
    Expectations() {
      DependencyLocator::Register<IGameDatabase>(std::make_shared<GameDatabase>());
      ExpectAStartThatStopsForWantOfSubsystems();
    }
  } expectations;
  engine::TestScene scene{R"(
- name: GameSystems
  components: [GameSystems: {}]
- name: ScreenManager
  components: [ScreenManager: {requiredScreens: [Title]}]
  children: [{name: Title, components: [ScreenObject: {screenType: Title}]}]
- name: GUISystem
  components: [GUISystem: {}]
- name: PlayerManager
  components: [PlayerManager: {}]
- name: Player
  components: [PlayerScript: {currentVehicle: Heli, playerCamera: Eye}]
  children:
    - name: Heli
      tag: PlayerVehicle
      position: [0, 30, 0]
      components:
        - PlayerVehicle: {defaultVehicleControllerName: Hover}
        - QLVehicleController: {enabled: false, properties: {name: Hover}}
        - PlayerTargeting: {primaryTargetingMode: None, secondaryTargetingMode: None}
      children:
        - name: Gun
          position: [-2.7, 2, 4]
          components:
            - WeaponLauncher: {projectileSpeed: 900}
            - PlayerWeaponsAimScript: {thePlayer: .., aimAlongSight: true, sightLayerMask: 32768}
    - name: Eye
      position: [0, 56, -50]
      rotation: [20, 0, 0]
      components: [Camera: {}, CameraRig: {camera: .}]
- name: Sight
  components:
    - VehicleForwardAim: {radius: 15, forwardOffset: 150}
    - SightReachCue: {marker: Marker, label: Words, taken: Taken, outOfReachColor: "#80808080"}
  children:
    - {name: Marker, components: [Widget: {color: "#F4F7FAC0"}]}
    - {name: Words, components: [Widget: {}]}
    - {name: Taken, components: [Widget: {}]}
- name: Gunboat
  active: false
  position: [0, 25, 2000]
  components: [TargetingProperties: {}]
  children:
    - {name: TargetVolume, layer: 15, components: [BoxCollider: {size: [20, 20, 20]}]}
- name: Balloon
  active: false
  layer: 15
  position: [0, 36.5, 100]
  components: [SphereCollider: {radius: 4}]
- name: Rock
  active: false
  layer: 15
  position: [0, 29.5, 325]
  components: [BoxCollider: {size: [40, 10, 10]}]
- name: Pirate
  active: false
  tag: Enemy
  components: [TargetingProperties: {aimSolutionMode: PredictiveLookAtGameObject, BullsEyeOffset: [0, 3, 0]}]
- name: Skiff
  active: false
  position: [0, 0, 375]
  components: [TargetingProperties: {aimSolutionMode: PredictiveLookAtGameObject}]
  children:
    - {name: TargetVolume, layer: 15, position: [0, 3, 0], components: [BoxCollider: {size: [19, 10, 7]}]}
)"};
  PlayerVehicle& vehicle = *scene["Player/Heli"].GetComponent<PlayerVehicle>();
  PlayerWeaponsAimScript& aim = *scene["Player/Heli/Gun"].GetComponent<PlayerWeaponsAimScript>();
  engine::SceneObject& gun = scene["Player/Heli/Gun"];
  // Where the line from the camera through the marker meets the sea.
  const glm::vec3 seaUnderTheSight{0, 0, -50 + 200 * 56 / 26.0f};
};

TEST_F(AimAlongTheSight, TheGunsAimAtTheSeaUnderTheMarkerOrAtWhatStandsOnItsLine) {
  EXPECT_LT(MissBy(seaUnderTheSight), 0.5f) << "rounds splash where the marker shows";

  scene["Balloon"].SetActive(true);
  EXPECT_LT(MissBy(scene["Balloon"].position()), 4) << "a balloon under the marker is hit";
  EXPECT_GT(MissBy(seaUnderTheSight), 10) << "not the sea behind it";
}

// Beyond the lock's reach nothing is locked, yet a skiff running across under the marker is led
// as a lock would lead it; one lying still is aimed at where the marker shows it.
TEST_F(AimAlongTheSight, TheGunsLeadABoatThatCrossesUnderTheMarker) {
  engine::SceneObject& skiff = scene["Skiff"];
  skiff.SetActive(true);
  const glm::vec3 underTheMarker{0, 3, 375};
  EXPECT_LT(MissBy(underTheMarker), 4) << "still: no lead";

  const float speed = 30, dt = 1.0f / 60;
  for (int tick = 0; tick < 8; ++tick) {
    skiff.SetPosition(skiff.position() + glm::vec3(speed * dt, 0, 0));
    scene.RunTicks(1);
  }
  // How far across from the point under the marker (x = 0) the gun's line passes the skiff's
  // bow, measured without letting the skiff stand still.
  const float bow = 375 - 3.5f;
  const float across =
      gun.position().x + gun.forward().x * (bow - gun.position().z) / gun.forward().z;
  // The rounds take some 0.4 s to get there, and leave a few frames after the aim is taken.
  const float flight = glm::length(glm::vec3(0, 0, bow) - gun.position()) / 900 + 4 * dt;
  EXPECT_NEAR(across, speed * flight, 1) << "where the skiff will be, not where it is";
}

// Flying level, the line through the marker runs over the sea to a gunboat far ahead: beyond the
// rounds' reach the marker greys and says so; within it, or with nothing there, it does not.
TEST_F(AimAlongTheSight, AGunboatUnderTheMarkerBeyondTheRoundsReachGreysIt) {
  scene["Player/Eye"].SetPosition({0, 30, -50});
  scene["Player/Eye"].SetRotation(glm::quat(1, 0, 0, 0));
  aim.roundsReach = 1350;
  auto& marker = *scene["Sight/Marker"].GetComponent<engine::Widget>();
  auto& words = *scene["Sight/Words"].GetComponent<engine::Widget>();
  engine::SceneObject& gunboat = scene["Gunboat"];
  struct Case {
    const char* what;
    bool there;
    float z;
    bool outOfReach;
  };
  for (const Case& c :
       {Case{"nothing there", false, 2000, false}, Case{"out of reach", true, 2000, true},
        Case{"within reach", true, 1200, false}, Case{"out of reach again", true, 1800, true}}) {
    SCOPED_TRACE(c.what);
    gunboat.SetActive(c.there);
    gunboat.SetPosition({0, 25, c.z});
    scene.RunTicks(2);
    EXPECT_EQ(PlayerWeaponsAimScript::SightOnATargetOutOfReach(), c.outOfReach);
    EXPECT_NEAR(marker.color.r, c.outOfReach ? 0x80 / 255.0f : 0xF4 / 255.0f, 1e-3f);
    EXPECT_NEAR(marker.color.a, c.outOfReach ? 0x80 / 255.0f : 0xC0 / 255.0f, 1e-3f);
    EXPECT_EQ(words.alpha(), c.outOfReach ? 1 : 0);
  }
  aim.aimAlongSight = false;
  scene.RunTicks(2);
  EXPECT_FALSE(PlayerWeaponsAimScript::SightOnATargetOutOfReach()) << "guns that aim straight";
}

// A person puts the sight by a far pirate rather than on it. On the screen the one below lies a
// twentieth of the view's height over the marker (its line meets the sea 300 short of her) and is
// taken as the aim; one as far off to the side, or one a little nearer the marker out of the
// rounds' reach, is not, and the latter greys the marker as one under it would.
TEST_F(AimAlongTheSight, TheGunsTakeAPirateThatShowsNearTheMarker) {
  aim.roundsReach = 1350;
  aim.sightPull = 0.1f;
  engine::SceneObject& pirate = scene["Pirate"];
  pirate.SetActive(true);
  struct Case {
    const char* what;
    glm::vec3 at;
    bool taken;
    bool outOfReach;
  };
  for (const Case& c : {Case{"over the marker", {0, 0, 700}, true, false},
                        Case{"off to the side", {200, 0, 700}, false, false},
                        Case{"beyond the rounds", {0, 0, 1500}, false, true},
                        Case{"beside the marker", {-40, 0, 500}, true, false}}) {
    SCOPED_TRACE(c.what);
    pirate.SetPosition(c.at);
    const glm::vec3 bullsEye = c.at + glm::vec3(0, 3, 0);
    if (c.taken)
      EXPECT_LT(MissBy(bullsEye), 2);
    else
      EXPECT_LT(MissBy(seaUnderTheSight), 0.5f) << "the sea under the marker";
    EXPECT_EQ(PlayerWeaponsAimScript::SightTarget(), c.taken ? &pirate : nullptr);
    EXPECT_EQ(PlayerWeaponsAimScript::SightOnATargetOutOfReach(), c.outOfReach);
  }
  pirate.SetPosition({0, 0, 700});
  scene["Rock"].SetActive(true);
  EXPECT_LT(MissBy(seaUnderTheSight), 0.5f) << "one hidden behind a rock is not taken";
  EXPECT_EQ(PlayerWeaponsAimScript::SightTarget(), nullptr);
  scene["Rock"].SetActive(false);
  EXPECT_LT(MissBy(pirate.position() + glm::vec3(0, 3, 0)), 2) << "and is once it shows again";
  pirate.GetComponent<TargetingProperties>()->targetIsActive = false;
  EXPECT_LT(MissBy(seaUnderTheSight), 0.5f) << "one that may not be locked is not taken either";
}

// The ring stands over the pirate that the guns were drawn to, on the HUD, and goes with it.
TEST_F(AimAlongTheSight, ARingStandsOverThePirateTheGunsAreOn) {
  aim.roundsReach = 1350;
  aim.sightPull = 0.1f;
  engine::SceneObject& pirate = scene["Pirate"];
  auto& ring = *scene["Sight/Taken"].GetComponent<engine::Widget>();
  engine::Camera& eye = *scene["Player/Eye"].GetComponent<engine::Camera>();
  const glm::vec2 hud = ScreenManager::instance->VisibleUIRectResolution();
  for (const glm::vec3 at : {glm::vec3(0, 0, 700), glm::vec3(-40, 0, 500)}) {
    pirate.SetActive(true);
    pirate.SetPosition(at);
    scene.RunTicks(2);
    const glm::vec2 seen = glm::vec2(eye.WorldToViewportPoint(at + glm::vec3(0, 3, 0))) * hud;
    const glm::vec2 shown(scene["Sight"].localPosition() + ring.object().localPosition());
    EXPECT_EQ(ring.alpha(), 1);
    EXPECT_LT(glm::length(shown - seen), 1) << at.z;
  }
  pirate.SetActive(false);
  scene.RunTicks(2);
  EXPECT_EQ(ring.alpha(), 0) << "nothing taken";
}

TEST_F(AimAlongTheSight, OtherwiseTheGunsPointStraightAhead) {
  struct Case {
    const char* what;
    std::function<void()> make;
  };
  for (const Case& c : std::vector<Case>{
           {"told to aim straight", [&] { aim.aimAlongSight = false; }},
           {"out of the player's hands",
            [&] { vehicle.inGameStateSubState = VechicleStateInGameSubstates::Landing; }},
           // Seen from beyond the marker, what lies under it is behind the guns: they are not
           // turned back across the helicopter.
           {"the point under the marker behind the guns", [&] {
              scene["Player/Eye"].SetPosition({0, 56, 400});
            }}}) {
    SCOPED_TRACE(c.what);
    c.make();
    scene.RunTicks(2);
    EXPECT_NEAR(glm::dot(gun.forward(), scene["Player/Heli"].forward()), 1, 1e-5f);
    aim.aimAlongSight = true;
    vehicle.inGameStateSubState = VechicleStateInGameSubstates::UnderPlayerControl;
    scene["Player/Eye"].SetPosition({0, 56, -50});
  }
}

TEST(PlayerMagnet, DrawsAPickUpInOnceTheHelicopterIsClose) {
  engine::TestScene scene(R"(
- name: Player
  components: [PlayerScript: {currentVehicle: Heli}]
  children: [{name: Heli, position: [0, 0, 0]}]
- name: Credit
  position: [0, 0, 40]
  components: [PlayerMagnet: {activationDistance: 30, positionInterpolation: 0.5}]
)");
  scene.RunTicks(2);
  EXPECT_EQ(scene["Credit"].position().z, 40) << "out of reach";
  scene["Credit"].SetPosition({0, 0, 20});
  scene.RunTicks(1);
  EXPECT_FLOAT_EQ(scene["Credit"].position().z, 10) << "half the way a frame";
}

TEST(VehicleRepair, MendsTheHelicopterThatTouchesItOnceAndNeverAWreck) {
  engine::TestScene scene(R"(
- name: Player
  components: [PlayerScript: {currentVehicle: Heli}]
  children:
    - name: Heli
      components:
        - RigidBody: {isKinematic: true, useGravity: false}
        - PlayerVehicle: {defaultVehicleControllerName: Hover, maximumHealthPoints: 1000}
        - QLVehicleController: {enabled: false, properties: {name: Hover}}
      children: [{name: Hull, components: [SphereCollider: {radius: 5}]}]
- name: Crate
  position: [0, 0, 100]
  components: [SphereCollider: {isTrigger: true, radius: 14}, VehicleRepair]
- name: SecondCrate
  position: [0, 0, 200]
  components: [SphereCollider: {isTrigger: true, radius: 14}, VehicleRepair]
)");
  engine::SceneObject& heli = scene["Player/Heli"];
  PlayerVehicle& vehicle = *heli.GetComponent<PlayerVehicle>();
  scene.RunTicks(1);
  vehicle.ResetVehicle();
  vehicle.SpawnPlayerVehicle({0, 0, 0}, glm::quat(1, 0, 0, 0));
  vehicle.ChangeState(VehicleState::InGame);
  std::vector<float> bar;
  PlayerVehicle::OnPlayerVehicleHit.Add([&](float health, float) { bar.push_back(health); });
  vehicle.currentHealthPoints = 400;
  scene.RunTicks(2);
  EXPECT_EQ(vehicle.currentHealthPoints, 400) << "out of reach";

  heli.SetPosition({0, 0, 95});
  scene.RunTicks(2);
  EXPECT_EQ(vehicle.currentHealthPoints, 1000);
  EXPECT_EQ(bar, std::vector<float>{1000}) << "the health bar is told once";
  EXPECT_FALSE(scene.Find("Crate")) << "used up";

  vehicle.currentHealthPoints = 0;
  heli.SetPosition({0, 0, 195});
  scene.RunTicks(2);
  EXPECT_EQ(vehicle.currentHealthPoints, 0) << "a wreck is past mending";
  EXPECT_TRUE(scene.Find("SecondCrate")) << "and the crate stays";
}

TEST(EnablePlayerControl, HandsControlBackAndCanKeepTheBodysFreezes) {
  engine::TestScene scene(R"(
- name: Player
  components: [PlayerScript: {currentVehicle: Heli}]
  children:
    - name: Heli
      components:
        - RigidBody: {useGravity: false}
        - PlayerVehicle: {defaultVehicleControllerName: Hover, maximumHealthPoints: 100}
        - QLVehicleController: {enabled: false, properties: {name: Hover}}
- {name: TakeAway, active: false, components: [DisablePlayerControl: {}]}
- {name: GiveBack, active: false, components: [EnablePlayerControl: {restoreRigidBodyConstraints: true}]}
)");
  scene.RunTicks(1);
  engine::SceneObject& heli = scene["Player/Heli"];
  PlayerVehicle& vehicle = *heli.GetComponent<PlayerVehicle>();
  heli.SetActive(true);
  scene["TakeAway"].SetActive(true);
  EXPECT_EQ(vehicle.inGameStateSubState, VechicleStateInGameSubstates::NotUnderPlayerControl);
  heli.GetComponent<engine::RigidBody>()->SetFreezePosition(false, true, false);
  scene["GiveBack"].SetActive(true);
  EXPECT_EQ(vehicle.inGameStateSubState, VechicleStateInGameSubstates::UnderPlayerControl);
  EXPECT_TRUE(heli.GetComponent<QLVehicleController>()->enabled());
  EXPECT_TRUE(heli.GetComponent<engine::RigidBody>()->freezePositionY);
}

}  // namespace
}  // namespace game
