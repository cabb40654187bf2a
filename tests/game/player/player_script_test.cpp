// The player object: the registry of vehicles, switching the current one, and spawning it.

#include "game/player/player_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/core/systems/game_systems.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/world/camera/follow_camera_script.h"

namespace game {
namespace {

// Checks that the player lists its vehicles by name, carries pose and state over to the newly
// selected one, and brings it into play on a spawn. The registry behind the list is static and
// outlives a scene, so entries from an earlier scene must not stand in the way of a later one.
// Each scene runs one tick before names are listed or selected, because the vehicles start and
// park themselves in it.
TEST(PlayerScript, SwitchesTheCurrentVehicleKeepingPoseMotionAndState) {
  engine::TestScene scene(R"(
name: Player
components: [PlayerScript: {currentVehicle: Gull, playerCamera: Rig}]
children:
  - name: Gull
    components: [RigidBody: {useGravity: false}, PlayerVehicle: {}]
    children: [{name: AirFrame}]
  - name: Tern
    components: [RigidBody: {useGravity: false}, PlayerVehicle: {}]
  - name: Rig
    components: [FollowCameraScript: {objectToFollow: ../Gull}]
)");
  // Announced before the tick, since the vehicles log this as they start without a controller.
  engine::ExpectErrorLog("(PlayerVehicle): Can't find VehicleController with name: ");
  GameSystems::isReady = false;  // the main scene is still starting
  scene.RunTicks(1);             // vehicles without controllers, parked at their first start
  PlayerScript& player = *scene["Player"].GetComponent<PlayerScript>();
  EXPECT_EQ(player.GetVehicleNamesList(), (std::vector<std::string>{"Gull", "Tern"}));
  EXPECT_FALSE(player.isReady) << "waits for the game systems";

  engine::SceneObject& gull = scene["Player/Gull"];
  engine::SceneObject& tern = scene["Player/Tern"];
  // The start has parked Gull, so it is put back into play by hand. Otherwise it would be inactive
  // before the switch, and there would be no InGame state for Tern to take over.
  gull.SetActive(true);
  gull.GetComponent<PlayerVehicle>()->vehicleState = VehicleState::InGame;
  gull.SetPosition({10, 200, 30});
  int changes = 0;
  player.OnPlayerVehicleChange.Add([&] { ++changes; });

  player.SelectVehicleByName("Tern");
  EXPECT_EQ(player.currentVehicle.TryGet(), &tern);
  EXPECT_EQ(player._previousVehicle.TryGet(), &gull);
  EXPECT_FALSE(gull.activeSelf());
  EXPECT_FALSE(tern.activeSelf()) << "outside a paused level the new vehicle waits for a spawn";
  EXPECT_EQ(tern.position(), glm::vec3(10, 200, 30));
  EXPECT_EQ(tern.GetComponent<PlayerVehicle>()->vehicleState, VehicleState::InGame);
  EXPECT_EQ(scene["Player/Rig"].GetComponent<FollowCameraScript>()->objectToFollow.TryGet(), &tern)
      << "the camera follows the new vehicle";
  EXPECT_EQ(changes, 1);

  // A failed selection must leave the current vehicle alone and raise no change event, so the
  // count stays at 1.
  engine::ExpectErrorLog("Vehicle Not found, no vehicle selected");
  player.SelectVehicleByName("Albatross");
  EXPECT_EQ(player.currentVehicle.TryGet(), &tern);
  EXPECT_EQ(changes, 1);

  // Differs from the pose taken over from Gull, so the position check proves that the spawn itself
  // moved Tern.
  player.Spawn({0, 50, 0}, glm::quat(1, 0, 0, 0));
  EXPECT_TRUE(tern.active());
  EXPECT_EQ(tern.position(), glm::vec3(0, 50, 0));
  EXPECT_EQ(tern.GetComponent<PlayerVehicle>()->vehicleState, VehicleState::InGame);
}

TEST(PlayerScript, AVehicleOfASceneSinceGoneGivesWayToTheNewOneOfItsName) {
  constexpr const char* kPlayer = R"(
name: Player
components: [PlayerScript: {currentVehicle: Gull}]
children:
  - name: Gull
    components: [RigidBody: {useGravity: false}, PlayerVehicle: {}]
)";
  engine::ExpectErrorLog("(PlayerVehicle): Can't find VehicleController with name: ");
  {
    // The block ends this scene before the next is built, so whatever its Gull and Skua left in
    // the registry refers to objects that are gone.
    engine::TestScene earlier(std::string(kPlayer) + R"(
  - name: Skua
    components: [RigidBody: {useGravity: false}, PlayerVehicle: {}]
)");
    earlier.RunTicks(1);
  }
  engine::TestScene scene(kPlayer);
  scene.RunTicks(1);
  PlayerScript& player = *scene["Player"].GetComponent<PlayerScript>();
  // Skua has no successor and must drop out of the list, while Gull appears once.
  EXPECT_EQ(player.GetVehicleNamesList(), std::vector<std::string>{"Gull"});
  // Finding the name is not enough: the entry must lead to the new scene's object, or selecting
  // Gull would reach a dead one.
  EXPECT_EQ(PlayerVehicle::playerVehicles().at("Gull").TryGet(), &scene["Player/Gull"]);
  player.SelectVehicleByName("Gull");
  EXPECT_EQ(player.currentVehicle.TryGet(), &scene["Player/Gull"]);
}

}  // namespace
}  // namespace game
