// Pads: spawning the player at once or by a scripted take-off, landing on a pad and staying on
// it, and the level manager's choice of pad.

#include "game/level/spawning/player_spawn_point.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/path_animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/level/actions/spawn_player_action.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/level/spawning/move_player.h"
#include "game/level/spawning/spawn_player.h"
#include "level_scene_text.h"
#include "player_rig.h"

namespace game {
namespace {

using engine::TestScene;
using Substate = VechicleStateInGameSubstates;

// Four stopped path animators, each moving a marker: vehicle take-off, camera take-off,
// vehicle landing, camera landing, in pad space.
std::string ProxyTemplate(float vehicleTakeOff, float cameraTakeOff) {
  // Writes the scene text of one child: a straight path between two points and an animator that
  // moves the Marker along it. The leading spaces in the strings are part of the scene text, since
  // they put the node under `children`.
  auto path = [](const char* name, float seconds, const char* from, const char* to) {
    return std::string("  - name: ") + name +
           "\n    components:\n      - CameraPath: {duration: " + std::to_string(seconds) +
           ", points: [{position: " + from + "}, {position: " + to +
           "}]}\n      - PathAnimator: {animationObject: Marker}\n    children: [{name: "
           "Marker}]\n";
  };
  // Both take-off paths climb 30 and go 60 forward, with the camera starting 5 above and 20 behind
  // the vehicle. The vehicle landing ends 2 above the pad's origin, a height the landing test
  // counts on. Only the take-off times vary; both landings last 6 s.
  return "name: PadProxy\ncomponents: [CategorisedObject: {category: Cutscene}]\nchildren:\n" +
         path("VehicleTakeOff", vehicleTakeOff, "[0, 0, 0]", "[0, 30, 60]") +
         path("CameraTakeOff", cameraTakeOff, "[0, 5, -20]", "[0, 35, 40]") +
         path("VehicleLanding", 6, "[0, 30, -60]", "[0, 2, 0]") +
         path("CameraLanding", 6, "[0, 40, -80]", "[0, 10, -20]");
}

// Only the first pad has paths to fly. ShipPad and Decoy share an id on purpose: ShipPad is listed
// first and keeps the id, so Decoy can be reached by its name only.
constexpr const char* kPads = R"(
  - name: PlayerSpawnPoint
    position: [100, 20, 0]
    components: [PlayerSpawnPoint: {spawnPointID: Default, useProxyAnim: true, proxyAnimPrefab: {template: PadProxy}}]
  - name: ShipPad
    position: [-50, 10, 0]
    components: [PlayerSpawnPoint: {spawnPointID: Spawnpoint_B}]
  - name: Decoy
    position: [0, 10, 500]
    components: [PlayerSpawnPoint: {spawnPointID: Spawnpoint_B}]
)";

// The constructor adds the proxy template but leaves the scene unbuilt. StartPlay builds it, so a
// test calls that before it uses manager(), pad() or heli(). Derived fixtures change the take-off
// times or the pads through the constructor's arguments.
class PlayerSpawnPointTest : public ::testing::Test {
 protected:
  // The comma operator in the initialiser registers the database before the scene is constructed,
  // which the player manager depends on.
  explicit PlayerSpawnPointTest(float vehicleTakeOff = 5, float cameraTakeOff = 4,
                                const std::string& pads = kPads)
      : scene((testing::RegisterPlayerDatabase(),
               testing::PlayerSceneText() + testing::LevelSceneText("", pads))) {
    scene.AddTemplate("PadProxy", ProxyTemplate(vehicleTakeOff, cameraTakeOff));
  }

  // The order matters: BindPlayer looks up objects that exist only once the scene is built, and
  // the spawn state is in place before the level gets ready. This starts the level but does not
  // spawn the player; the test does that, directly or through a script.
  void StartPlay(Substate spawnState) {
    scene.Build();
    testing::BindPlayer(scene);
    manager().playerSpawnState = spawnState;
    LevelSystems::isReady = true;
    ASSERT_TRUE(
        scene.Eventually(1, [&] { return manager().levelState == LevelState::LevelReady; }));
    manager().StartLevel();
  }
  LevelManager& manager() { return *LevelSystems::LevelManager(); }
  PlayerSpawnPoint& pad(const char* name = "LevelObjects/PlayerSpawnPoint") {
    return *scene[name].GetComponent<PlayerSpawnPoint>();
  }
  PlayerVehicle& heli() { return testing::Helicopter(scene); }

  TestScene scene;
};

TEST_F(PlayerSpawnPointTest, UnderControlTheHelicopterStartsOnThePadAndFlies) {
  StartPlay(Substate::UnderPlayerControl);
  manager().SpawnPlayer();
  EXPECT_EQ(heli().object().position(), glm::vec3(100, 20, 0));
  EXPECT_TRUE(heli().object().active());
  EXPECT_EQ(heli().vehicleState, VehicleState::InGame);
  EXPECT_EQ(heli().inGameStateSubState, Substate::UnderPlayerControl);
}

TEST_F(PlayerSpawnPointTest, OtherSpawnStatesOnlyResetTheHelicopterWhereItStands) {
  for (Substate state : {Substate::Idle, Substate::Landing, Substate::NotUnderPlayerControl}) {
    // The scene is to be started once, so only the first pass does it; the later passes just
    // change the spawn state.
    if (state == Substate::Idle) StartPlay(state);
    manager().playerSpawnState = state;
    // Away from all three pads, so a spawn that moved the helicopter would show.
    heli().object().SetPosition({7, 70, 7});
    manager().SpawnPlayer();
    EXPECT_EQ(heli().object().position(), glm::vec3(7, 70, 7)) << engine::EnumName(state);
    EXPECT_EQ(heli().vehicleState, VehicleState::InGame);
    // The state asked for is not carried over: even Landing leaves the helicopter at Idle and
    // starts nothing on the pad.
    EXPECT_EQ(heli().inGameStateSubState, Substate::Idle);
    EXPECT_FALSE(pad().takeOffInProgress);
  }
}

TEST_F(PlayerSpawnPointTest, PadsAreKnownByIdAndTheFirstOfAnIdKeepsIt) {
  StartPlay(Substate::UnderPlayerControl);
  manager().SpawnPlayer(ResourceKeys::SpawnpointID::Spawnpoint_B);
  EXPECT_EQ(heli().object().position(), glm::vec3(-50, 10, 0));
  EXPECT_EQ(manager().currentSpawnPointTransform.TryGet(), &scene["LevelObjects/ShipPad"]);

  manager().SpawnPlayer(ResourceKeys::SpawnpointID::Spawnpoint_K);  // none: nothing happens
  EXPECT_EQ(heli().object().position(), glm::vec3(-50, 10, 0));

  manager().SpawnPlayer(std::string("Decoy"));
  EXPECT_EQ(heli().object().position(), glm::vec3(0, 10, 500));
  // A spawn by name moves the helicopter but leaves the current spawn point at the pad last chosen
  // by id.
  EXPECT_EQ(manager().currentSpawnPointTransform.TryGet(), &scene["LevelObjects/ShipPad"]);

  // An unknown name is reported, and the helicopter stays where the last spawn put it.
  engine::ExpectErrorLog(
      "LevelManager can't SpawnPlayer through spawnpoint: Nowhere as it can't be found");
  manager().SpawnPlayer(std::string("Nowhere"));
  EXPECT_EQ(heli().object().position(), glm::vec3(0, 10, 500));
}

TEST_F(PlayerSpawnPointTest, ATakeOffFliesThePathsAndHandsOverWhenTheCameraPathEnds) {
  StartPlay(Substate::TakeOff);
  manager().SpawnPlayer();
  EXPECT_TRUE(pad().takeOffInProgress);
  // The path's first pose, moved into the pad's frame.
  EXPECT_EQ(heli().object().position(), glm::vec3(100, 20, 0));
  engine::SceneObject& camera = scene["Player/Camera"];
  scene.RunTicks(2);
  // The camera path covers 60 along z in 4 s, about 15 a second at an even pace, so two ticks take
  // it roughly 0.5 away from -20.
  EXPECT_NEAR(camera.position().x, 100, 1e-3f);
  EXPECT_NEAR(camera.position().z, -20, 3);  // just leaving the camera path's start

  // Either path passing its own hand-over mark ends the take-off. Here the camera path lasts 4 s
  // and the vehicle path 5 s, so the camera gets there while the vehicle is still short of its
  // mark.
  ASSERT_TRUE(scene.Eventually(5, [&] { return !pad().takeOffInProgress; }));
  const engine::PathAnimator& vehiclePath = *pad().vehicleTakOffPathAnimator;
  EXPECT_LT(vehiclePath.percentage(), PlayerSpawnPoint::kVehiclePathHandOver)
      << "the camera path's end hands over first";
  EXPECT_GT(pad().cameraTakOffPathAnimator->percentage(), PlayerSpawnPoint::kCameraPathHandOver);
  EXPECT_FALSE(pad().cameraTakOffPathAnimator->playing());
  EXPECT_EQ(heli().vehicleState, VehicleState::InGame);
  EXPECT_EQ(heli().inGameStateSubState, Substate::UnderPlayerControl);
}

// The vehicle path takes 4 s and the camera path 8 s, so the vehicle reaches its mark while the
// camera is only about half way.
class VehiclePathFirst : public PlayerSpawnPointTest {
 protected:
  VehiclePathFirst() : PlayerSpawnPointTest(4, 8) {}
};

TEST_F(VehiclePathFirst, AVehiclePathThatEndsFirstStillHandsControlOver) {
  StartPlay(Substate::TakeOff);
  manager().SpawnPlayer();
  ASSERT_TRUE(scene.Eventually(4, [&] { return !pad().takeOffInProgress; }));
  // Close to the mark and not merely past it: the take-off ends as soon as the vehicle gets there.
  EXPECT_NEAR(pad().vehicleTakOffPathAnimator->percentage(), PlayerSpawnPoint::kVehiclePathHandOver,
              0.02f);
  // The proxy is switched off with the hand-over, though its camera path had not run out.
  EXPECT_FALSE(pad()._RefToProxyAnimObject->activeSelf());
  EXPECT_EQ(heli().inGameStateSubState, Substate::UnderPlayerControl);
}

// A pad turned a quarter round, as one on a ship that has changed course.
class TurnedPad : public PlayerSpawnPointTest {
 protected:
  // With a quarter turn about y, the paths' forward z runs along the world's x axis. A velocity
  // left in the pad's own frame would therefore point the wrong way and fail the test below.
  TurnedPad()
      : PlayerSpawnPointTest(5, 4,
                             "[{name: PlayerSpawnPoint, position: [100, 20, 0], rotation: [0, 90, "
                             "0], components: [PlayerSpawnPoint: {spawnPointID: Default, "
                             "useProxyAnim: true, proxyAnimPrefab: {template: PadProxy}}]}]") {}
};

// The follow camera takes over at the take-off camera's own world velocity, whichever way the
// pad faces.
TEST_F(TurnedPad, TheCameraIsHandedOverAtTheVelocityItHasOnItsPath) {
  StartPlay(Substate::TakeOff);
  manager().SpawnPlayer();
  engine::SceneObject& camera = scene["Player/Camera"];
  // Half way along the 4 s camera path, clear of both its ends.
  scene.RunSeconds(2);
  const glm::vec3 before = camera.position();
  scene.RunTicks(1);
  // The distance covered in one tick, times 60 ticks a second, gives units per second.
  const glm::vec3 moved = (camera.position() - before) * 60.0f;
  const glm::vec3 handedOver = pad().TakeOffCameraVelocity();
  // Guards the comparison below: a camera at rest has no direction to normalise.
  ASSERT_GT(glm::length(moved), 1);
  // A dot product above 0.99 means the two directions are within about 8 degrees of each other.
  EXPECT_GT(glm::dot(glm::normalize(handedOver), glm::normalize(moved)), 0.99f)
      << "handed over (" << handedOver.x << ", " << handedOver.y << ", " << handedOver.z
      << "), moving (" << moved.x << ", " << moved.y << ", " << moved.z << ")";
  // The speeds may differ by a fifth, because one is averaged over a tick and the other is read at
  // the end of it.
  EXPECT_NEAR(glm::length(handedOver), glm::length(moved), 0.2f * glm::length(moved));
}

TEST_F(PlayerSpawnPointTest, ALandingFliesDownAndKeepsTheHelicopterOnTheMovingPad) {
  // The helicopter takes off first, so that the landing starts from flight under the player's
  // control.
  StartPlay(Substate::TakeOff);
  manager().SpawnPlayer();
  ASSERT_TRUE(scene.Eventually(5, [&] { return !pad().takeOffInProgress; }));

  pad().RequestLanding();  // landing not enabled yet
  EXPECT_FALSE(pad().landingInProgress);

  // Landing takes two steps: it has to be enabled before a request has any effect. Both messages
  // are sent by name, so the names of the pad's methods matter here.
  scene["LevelObjects/PlayerSpawnPoint"].Send("EnableLanding");
  scene["LevelObjects/PlayerSpawnPoint"].Send("RequestLanding");
  EXPECT_TRUE(pad().landingInProgress);
  EXPECT_EQ(heli().inGameStateSubState, Substate::Landing);
  pad().RequestLanding();  // already landing: ignored
  // The landing paths take 6 s, which leaves a second to spare.
  ASSERT_TRUE(scene.Eventually(7, [&] { return pad().playerHasLanded; }));
  EXPECT_FALSE(pad().landingInProgress);
  EXPECT_EQ(heli().vehicleState, VehicleState::Idle);
  EXPECT_EQ(heli().inGameStateSubState, Substate::Idle);
  // The pad at (100, 20, 0) plus the end of the landing path at (0, 2, 0).
  EXPECT_NEAR(glm::distance(heli().object().position(), glm::vec3(100, 22, 0)), 0, 1e-3f);

  scene["LevelObjects/PlayerSpawnPoint"].SetPosition({130, 20, 40});  // the ship sails on
  scene.RunTicks(1);
  // The pad moved by (30, 0, 40) and the landed helicopter moves by the same amount, still 2 above
  // it.
  EXPECT_NEAR(glm::distance(heli().object().position(), glm::vec3(130, 22, 40)), 0, 1e-3f);
}

TEST_F(PlayerSpawnPointTest, ASpawnScriptSpawnsOnceAndFreezesOnceATakeOffHasEnded) {
  StartPlay(Substate::TakeOff);
  engine::SceneObject& script = scene.world().CreateObject("Spawn");
  // The script acts when it is enabled, so it stays off until its settings are filled in.
  script.SetActive(false);
  auto& spawn = script.AddComponent<SpawnPlayer>();
  spawn.applyFreezing = true;
  spawn.freezePosition = true;
  script.SetActive(true);
  ASSERT_TRUE(pad().takeOffInProgress);

  // A take-off ends under the player's control, which is where the settings wait ends too.
  ASSERT_TRUE(scene.Eventually(5, [&] { return spawn.m_settingsApplied; }));
  EXPECT_EQ(heli().inGameStateSubState, Substate::UnderPlayerControl);
  const engine::RigidBody& body = *heli().GetComponent<engine::RigidBody>();
  EXPECT_TRUE(body.freezePositionX && body.freezePositionY && body.freezePositionZ);
  // Only the position was to be frozen, so rotation stays free.
  EXPECT_FALSE(body.freezeRotationX);

  script.SetActive(false);
  script.SetActive(true);  // a second enable spawns nothing
  // The spawn state is still TakeOff, so a second spawn would have begun another take-off.
  EXPECT_FALSE(pad().takeOffInProgress);
  EXPECT_EQ(heli().inGameStateSubState, Substate::UnderPlayerControl);
}

TEST_F(PlayerSpawnPointTest, ASpawnScriptLeftBeforeItsSettingsWereAppliedSaysSo) {
  StartPlay(Substate::TakeOff);
  engine::SceneObject& script = scene.world().CreateObject("Spawn");
  script.SetActive(false);
  script.AddComponent<SpawnPlayer>().applyInputMute = true;
  script.SetActive(true);
  // The settings wait for the take-off to end, so a script switched off straight after its start
  // has not applied them.
  engine::ExpectErrorLog("Spawnplayer on SpawnDid not have time time to apply settings");
  script.SetActive(false);
}

TEST_F(PlayerSpawnPointTest, ASpawnActionChoosesItsPadByIdThenNameThenTheDefault) {
  StartPlay(Substate::UnderPlayerControl);
  struct Case {
    ResourceKeys::SpawnpointID id;
    const char* name;
    glm::vec3 at;
  };
  // The first row has to stay first: a spawn by id changes the pad in use, and the later rows
  // would alter what an action with neither id nor name falls back on. The second row gives both
  // an id and a name to show that the id wins.
  const Case cases[] = {
      {ResourceKeys::SpawnpointID::NotSet, "", {100, 20, 0}},  // the pad in use: the start
      {ResourceKeys::SpawnpointID::Spawnpoint_B, "Decoy", {-50, 10, 0}},
      {ResourceKeys::SpawnpointID::NotSet, "Decoy", {0, 10, 500}},
  };
  for (const Case& c : cases) {
    engine::SceneObject& state = scene.world().CreateObject("State");
    auto& action = state.AddComponent<SpawnPlayerAction>();
    action.spawnpointId = c.id;
    action.customSpawnPointName = c.name;
    action.Execute();
    EXPECT_EQ(action.state, StateAction::State::Executed) << c.name;
    EXPECT_EQ(heli().object().position(), c.at) << c.name;

    // Moved off the pad, so that a second spawn would show as a jump back.
    heli().object().SetPosition({0, 0, 0});
    action.Execute();  // spawns only once
    EXPECT_EQ(heli().object().position(), glm::vec3(0, 0, 0));
    EXPECT_EQ(action.state, StateAction::State::InProgress);
    state.Destroy();
  }
}

TEST_F(PlayerSpawnPointTest, ASpawnActionAfterADelayAppliesOnlyFreezingOrMuting) {
  StartPlay(Substate::UnderPlayerControl);
  engine::SceneObject& state = scene.world().CreateObject("State");
  auto& action = state.AddComponent<SpawnPlayerAction>();
  action.delay = 2;
  action.resetController = true;  // alone: not applied
  action.Execute();
  EXPECT_EQ(action.state, StateAction::State::InProgress);
  // StartPlay has not spawned the player, so InGame can come only from the action. Nothing for 1.9
  // s and then a window of 0.2 s puts the spawn at about the 2 s asked for.
  EXPECT_TRUE(scene.Throughout(1.9f, [&] { return heli().vehicleState != VehicleState::InGame; }));
  ASSERT_TRUE(scene.Eventually(0.2f, [&] { return action.state == StateAction::State::Executed; }));
  EXPECT_FALSE(action.m_settingsApplied);
}

TEST_F(PlayerSpawnPointTest, MovingThePlayerHoldsTheHelicopterAtTheMarker) {
  StartPlay(Substate::UnderPlayerControl);
  manager().SpawnPlayer();
  engine::SceneObject& marker = scene.world().CreateObject("Marker");
  marker.SetPosition({5, 60, -5});
  engine::SceneObject& script = scene.world().CreateObject("Move");
  script.SetActive(false);
  script.AddComponent<MovePlayer>().targetPosition = &marker;
  script.SetActive(true);
  EXPECT_EQ(heli().object().position(), glm::vec3(5, 60, -5));
  const engine::RigidBody& body = *heli().GetComponent<engine::RigidBody>();
  // The rig's helicopter has gravity switched off, so its position alone would not show that it is
  // held; the freeze flags do.
  EXPECT_TRUE(body.freezePositionY && body.freezeRotationY);
}

}  // namespace
}  // namespace game
