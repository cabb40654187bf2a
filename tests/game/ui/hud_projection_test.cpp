#include "game/ui/hud/hud_projection.h"

#include <gtest/gtest.h>

#include "../partial_start.h"
#include "engine/render/camera.h"
#include "engine/testing/test_scene.h"
#include "game/core/data/game_database.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/systems/game_systems.h"
#include "game/player/player_script.h"
#include "game/progress/player_manager.h"

namespace game {
namespace {

// The player and the shapes a player's camera object takes: the game's own rig, which carries
// its camera on itself; a rig whose camera sits below it; and a plain object with a camera among
// its children.
constexpr const char* kPlayerCameras = R"(
- name: GameSystems
  components: [GameSystems: {}]
- {name: ScreenManager}
- name: GUISystem
  components: [GUISystem: {}]
- name: PlayerManager
  components: [PlayerManager: {}]
- name: Player
  components: [PlayerScript: {}]
- name: OwnRig
  components: [Camera: {enabled: false}, CameraRig: {camera: .}]
- name: RigAbove
  components: [CameraRig: {camera: Lens}]
  children: [{name: Lens, components: [Camera]}]
- name: Plain
  children:
    - {name: Mount}
    - {name: Lens, components: [Camera]}
)";

class HudProjectionTest : public ::testing::Test {
 protected:
  HudProjectionTest() {
    scene.Build();
    scene.RunTicks(2);
    GameSystems::isReady = true;  // stands in for the main scene
    PlayerManager::instance->currentPlayer = PlayerScript::instance;
  }

  struct Expectations {
    Expectations() {
      DependencyLocator::Register<IGameDatabase>(std::make_shared<GameDatabase>());
      ExpectAStartThatStopsForWantOfSubsystems();
    }
  } expectations;
  engine::TestScene scene{kPlayerCameras};
};

TEST_F(HudProjectionTest, ThePlayersCameraIsItsRigsOwnElseTheFirstAmongItsChildren) {
  struct Case {
    const char* cameraObject;
    const char* cameraOn;
  };
  for (const Case& c :
       {Case{"OwnRig", "OwnRig"}, Case{"RigAbove", "RigAbove/Lens"}, Case{"Plain", "Plain/Lens"}}) {
    SCOPED_TRACE(c.cameraObject);
    PlayerScript::instance->playerCamera = &scene[c.cameraObject];
    EXPECT_EQ(HudProjection::PlayerCamera(), scene[c.cameraOn].GetComponent<engine::Camera>());
  }
}

TEST_F(HudProjectionTest, ThereIsNoPlayersCameraWithoutACameraObjectOrBeforeTheSystemsAreReady) {
  PlayerScript::instance->playerCamera = nullptr;
  EXPECT_EQ(HudProjection::PlayerCamera(), nullptr);

  PlayerScript::instance->playerCamera = &scene["OwnRig"];
  GameSystems::isReady = false;
  EXPECT_EQ(HudProjection::PlayerCamera(), nullptr);
}

}  // namespace
}  // namespace game
