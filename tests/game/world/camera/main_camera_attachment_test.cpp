/*
 * Checks how objects attach to the rig of the enabled main camera, and how a particle optimizer
 * switches emission by screen and camera distance. The attachment tests swap main cameras by
 * toggling their enabled flags, run ticks so the change is noticed, then move a rig to see who
 * still rides on it. The optimizer tests depend on shared static state, ScreenManager::instance
 * and GameSystems::isReady, which the in-play test fills in before it runs ticks.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/testing/test_scene.h"
#include "game/core/systems/game_systems.h"
#include "game/ui/in_game_screen_object.h"
#include "game/ui/screen_manager.h"
#include "game/world/camera/main_camera_attachment.h"
#include "game/world/effects/particle_system_realtime_optimizer.h"

namespace game {
namespace {

using engine::TestScene;

// Snow has attachOnlyToPlayerCamera set and in effect passes over the player's rig, which sits on
// layer 11, and attaches to the shot's rig. Spray leaves the flag at its default and follows
// whichever rig holds the enabled main camera.
TEST(MainCameraAttachmentTest, FollowsTheRigOfTheMainCameraButSkipsThePlayersWhenAsked) {
  TestScene scene(R"(
- name: PlayerRig
  layer: 11
  position: [0, 50, 0]
  components: [CameraRig: {camera: Camera}]
  children: [{name: Camera, tag: MainCamera, components: [Camera]}]
- name: ShotRig
  position: [500, 20, 0]
  components: [CameraRig: {camera: Camera}]
  children: [{name: Camera, tag: MainCamera, components: [Camera: {enabled: false}]}]
- {name: Snow, components: [MainCameraAttachment: {attachOnlyToPlayerCamera: true}]}
- {name: Spray, components: [MainCameraAttachment]}
)");
  scene.Build();
  scene["PlayerRig/Camera"].GetComponent<engine::Camera>()->SetEnabled(true);
  scene.RunTicks(2);
  // Snow is still at the origin because it found no rig it may use, while Spray has taken the
  // player rig's position.
  EXPECT_EQ(scene["Snow"].position(), glm::vec3(0));
  EXPECT_EQ(scene["Spray"].position(), glm::vec3(0, 50, 0));

  // The old camera is disabled before the new one is enabled, so there are never two enabled main
  // cameras to choose between.
  scene["PlayerRig/Camera"].GetComponent<engine::Camera>()->SetEnabled(false);
  scene["ShotRig/Camera"].GetComponent<engine::Camera>()->SetEnabled(true);
  scene.RunTicks(2);
  EXPECT_EQ(scene["Snow"].position(), glm::vec3(500, 20, 0));
  EXPECT_EQ(scene["Spray"].position(), glm::vec3(500, 20, 0));

  // Back to the player's rig: the snow stays put rather than riding on the shot's rig.
  scene["ShotRig/Camera"].GetComponent<engine::Camera>()->SetEnabled(false);
  scene["PlayerRig/Camera"].GetComponent<engine::Camera>()->SetEnabled(true);
  scene.RunTicks(1);
  // Moving the shot's rig after the switch tells the two outcomes apart: a detached Snow stays at
  // x = 500, while one still attached would be carried to 900.
  scene["ShotRig"].SetPosition({900, 20, 0});
  scene.RunTicks(2);
  EXPECT_EQ(scene["Snow"].position(), glm::vec3(500, 20, 0));
  EXPECT_FALSE(scene["Snow"].GetComponent<MainCameraAttachment>()->attached());
  EXPECT_EQ(scene["Spray"].position(), glm::vec3(0, 50, 0));
}

// The Loose camera is tagged as main but has no CameraRig, so there is nothing to attach to.
TEST(MainCameraAttachmentTest, AMainCameraWithoutARigLeavesTheObjectWhereItIs) {
  TestScene scene(R"(
- name: Rig
  position: [0, 50, 0]
  components: [CameraRig: {camera: Camera}]
  children: [{name: Camera, tag: MainCamera, components: [Camera]}]
- {name: Loose, tag: MainCamera, position: [300, 0, 0], components: [Camera: {enabled: false}]}
- {name: Spray, components: [MainCameraAttachment]}
)");
  scene.Build();
  scene["Rig/Camera"].GetComponent<engine::Camera>()->SetEnabled(true);
  scene.RunTicks(2);
  ASSERT_EQ(scene["Spray"].position(), glm::vec3(0, 50, 0));

  scene["Rig/Camera"].GetComponent<engine::Camera>()->SetEnabled(false);
  scene["Loose"].GetComponent<engine::Camera>()->SetEnabled(true);
  scene.RunTicks(1);
  // The old rig is raised to show that Spray has let go of it: still attached, it would go to
  // height 80, and had it followed the loose camera it would be at x = 300.
  scene["Rig"].SetPosition({0, 80, 0});
  scene.RunTicks(2);
  EXPECT_EQ(scene["Spray"].position(), glm::vec3(0, 50, 0));
}

TEST(ParticleSystemRealtimeOptimizerTest, OutsideThePlayScreenLeavesEmissionAlone) {
  TestScene scene(R"({name: Fire, components: [ParticleSystemRealtimeOptimizer],
                      children: [{name: Smoke, components: [ParticleSystem: {emitting: true}]}]})");
  scene.Build();
  scene.RunTicks(10);
  // The scene has no screen manager, so the optimizer counts as not in play. The state is named as
  // culled, yet the smoke keeps the emission it started with.
  EXPECT_EQ(scene["Fire"].GetComponent<ParticleSystemRealtimeOptimizer>()->state,
            ParticleSystemRealtimeOptimizerState::CulledNotIngame);
  EXPECT_TRUE(scene["Fire/Smoke"].GetComponent<engine::ParticleSystem>()->emitting);
}

TEST(ParticleSystemRealtimeOptimizerTest, InPlayEmitsOnlyWhileTheWorldCameraIsNear) {
  TestScene scene(R"(
- {name: Ingame, components: [InGameScreenObject]}
- {name: Camera, position: [0, 0, 0]}
- name: Fire
  position: [0, 0, 1000]
  components: [ParticleSystemRealtimeOptimizer: {testEveryNthFrame: 1, frameRateThreshold: 30,
                                                 stopEmissionDistance: 500}]
  children: [{name: Smoke, components: [ParticleSystem: {emitting: true}]}]
)");
  // An inactive screen manager that says the in-game screen is up, with its world camera.
  engine::SceneObject& manager = scene.world().CreateObject("ScreenManager");
  // The object is made inactive before the component is added, so ScreenManager's own start-up
  // does not run and the fields set here stay as written.
  manager.SetActive(false);
  auto& screens = manager.AddComponent<ScreenManager>();
  screens.currentScreenType = ScreenManager::ScreenTypes::Ingame;
  screens.ingameScreen = scene["Ingame"].GetComponent<InGameScreenObject>();
  screens.ingameScreen->currentWorldCamera = &scene["Camera"];
  ScreenManager::instance = screens;
  GameSystems::isReady = true;
  const auto& optimizer = *scene["Fire"].GetComponent<ParticleSystemRealtimeOptimizer>();
  const auto& smoke = *scene["Fire/Smoke"].GetComponent<engine::ParticleSystem>();
  // With a test on every frame, three ticks are enough. The camera is 1000 away, beyond the limit
  // of 500, and since the smoke began emitting, a false flag shows that the optimizer turned it
  // off.
  scene.RunTicks(3);
  EXPECT_EQ(optimizer.state, ParticleSystemRealtimeOptimizerState::CulledDueToDistance);
  EXPECT_FALSE(smoke.emitting);

  // At z = 600 the distance drops to 1000 - 600 = 400, inside the limit, so emission has to come
  // back by itself.
  scene["Camera"].SetPosition({0, 0, 600});
  scene.RunTicks(3);
  EXPECT_EQ(optimizer.state, ParticleSystemRealtimeOptimizerState::Emitting);
  EXPECT_TRUE(smoke.emitting);
}

}  // namespace
}  // namespace game
