#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "../partial_start.h"
#include "engine/scene/time.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "fresh_game_data.h"
#include "game/core/data/game_database.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/level_stack_object.h"
#include "game/core/systems/game_systems.h"
#include "game/level/flow/level_manager.h"
#include "game/level/loading/level_loader.h"
#include "game/level/registry/level_systems.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/progress/player_manager.h"
#include "game/services/i_social_service.h"
#include "game/ui/gui_system.h"

namespace game {
namespace {

// The game manager as the main scene authors it, with its states below it; no other subsystem
// is there, so every step that needs one is passed over.
class GameFlowTest : public ::testing::Test {
 protected:
  GameFlowTest()
      : scene(R"(
          name: GameManager
          components:
            - GameManager: {gameNeverCompletes: false, playerName: Vantorr, levelStack: levels}
            - GameObjectStateMachine: {}
          children:
            - {name: MainMenu, active: false, components: [MainMenuState: {}]}
            - {name: StartingGame, active: false, components: [StartingGameState: {}]}
            - {name: LevelLoaded, active: false,
               components: [LevelLoadedState: {changeScreenWhenEnabled: true}]}
            - {name: ProgressingToNextLevel, active: false,
               components: [ProgressingToNextLevelState: {}]}
            - {name: GameCompleted, active: false, components: [GameCompletedState: {}]}
        )") {
    scene.library().AddDataText("levels", R"(
      type: LevelStackObject
      levels:
        - {levelID: TUTORIAL, sceneFileName: Tutorial, suggestedCompletionOrder: -1}
        - {levelID: FIRST, sceneFileName: First, suggestedCompletionOrder: 0}
    )");
  }

  GameManager& manager() { return *scene["GameManager"].GetComponent<GameManager>(); }

  engine::TestScene scene;
};

TEST_F(GameFlowTest, StartsTheTutorialAFifthOfASecondAfterEnteringTheMenuOnAFirstStart) {
  manager().StartGameLoop();
  EXPECT_EQ(manager().gameState, GameManager::GameState::MainMenu);
  EXPECT_TRUE(scene["GameManager/MainMenu"].activeSelf());
  scene.RunTicks(10);
  EXPECT_EQ(manager().gameState, GameManager::GameState::MainMenu);
  EXPECT_TRUE(scene.Eventually(
      0.1f, [&] { return manager().gameState == GameManager::GameState::StartingGameState; }));
  EXPECT_EQ(manager().currentLevelID, "TUTORIAL");
  EXPECT_EQ(manager().currentLevelIndex, 0);
  EXPECT_EQ(manager().nameOfTheFirstLevelSceneFile, "Tutorial");
  EXPECT_TRUE(manager().isBusy);
}

TEST_F(GameFlowTest, LeavesTheTutorialUnplayedWhenALevelStartIsUnderWayByThen) {
  manager().StartGameLoop();
  scene.RunTicks(2);
  // A level chosen at once, whose start still waits for the loader when the tutorial is due.
  manager().isBusy = true;
  manager().currentLevelID = "FIRST";
  scene.RunSeconds(0.5f);
  EXPECT_EQ(manager().currentLevelID, "FIRST");
  EXPECT_EQ(manager().gameState, GameManager::GameState::MainMenu);
}

TEST_F(GameFlowTest, KeepsALevelAskedForBeforeTheGameLoopStarts) {
  manager().PlayLevel(std::string("FIRST"));
  scene.RunTicks(1);
  manager().StartGameLoop();
  scene.RunSeconds(0.5f);
  EXPECT_EQ(manager().gameState, GameManager::GameState::StartingGameState);
  EXPECT_EQ(manager().currentLevelID, "FIRST");
}

TEST_F(GameFlowTest, EntersTheLoadedLevel120FramesAfterLoadingAndIsNoLongerBusy) {
  manager().PlayLevel(std::string("FIRST"));
  scene.RunTicks(1);
  ASSERT_EQ(manager().gameState, GameManager::GameState::StartingGameState);
  LevelLoader::OnLoadingCompleted.Raise();
  scene.RunTicks(119);
  EXPECT_EQ(manager().gameState, GameManager::GameState::StartingGameState);
  scene.RunTicks(2);
  EXPECT_EQ(manager().gameState, GameManager::GameState::LevelLoaded);
  EXPECT_FALSE(manager().isBusy);
  // A second start while one is under way changes nothing.
  manager().gameState = GameManager::GameState::StartingGameState;
  manager().PlayLevel(std::string("TUTORIAL"));
  EXPECT_EQ(manager().currentLevelID, "FIRST");
}

TEST_F(GameFlowTest, StartsTheNextLevelAtFullSpeedWhenTheLastOneStoppedTheClock) {
  // Leaving a level from play or from its pause sets the time scale to 0.
  engine::Time::SetTimeScale(0);
  manager().PlayLevel(std::string("FIRST"));
  scene.RunTicks(1);
  ASSERT_EQ(manager().gameState, GameManager::GameState::StartingGameState);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GameFlowTest, ContinuesToTheMenuWhenNoSuggestedLevelCanBePlayed) {
  manager().PlayLevel(std::string("FIRST"));
  scene.RunTicks(1);
  manager().Continue();
  EXPECT_EQ(manager().gameState, GameManager::GameState::MainMenu);
  EXPECT_FALSE(scene["GameManager/StartingGame"].activeSelf());
}

// The main scene's systems that a start goes through: the registry, the GUI, the level loader
// and the game manager with its states. `extraRoots` stand before the game manager.
std::string FlowSceneText(std::string_view extraRoots = {}) {
  return std::string(R"(
- {name: GameSystems, components: [GameSystems: {}]}
- {name: ScreenManager}
- {name: GUISystem, components: [GUISystem: {}]}
- {name: LevelLoader, components: [LevelLoader: {}]}
)") + std::string(extraRoots) +
         R"(
- name: GameManager
  components:
    - GameManager: {levelStack: levels}
    - GameObjectStateMachine: {}
  children:
    - {name: MainMenu, active: false, components: [MainMenuState: {}]}
    - {name: StartingGame, active: false, components: [StartingGameState: {}]}
    - {name: LevelLoaded, active: false, components: [LevelLoadedState: {}]}
)";
}

// The game manager with the level loader, bound in the registry as the start-up chain binds
// them, so that a new game has a level to unload first.
class GameFlowWithLoaderTest : public ::testing::Test {
 protected:
  GameFlowWithLoaderTest() : scene(FlowSceneText()) {
    scene.library().AddDataText("levels", R"(
      type: LevelStackObject
      levels:
        - {levelID: TUTORIAL, sceneFileName: Tutorial}
        - {levelID: FIRST, sceneFileName: First}
    )");
    scene.library().AddSceneText("Tutorial", "roots: [{name: Lagoon}]\n");
    scene.library().AddSceneText("First", R"(
      roots:
        - name: LevelSystems
          components: [LevelSystems]
          children:
            - name: LevelManager
              components: [LevelManager: {levelStateFSM: States}, LevelStats]
              children: [{name: States, components: [GameObjectStateMachine]}]
        - {name: LevelObjects, components: [LevelObjectsHierarchy]}
    )");
    ExpectAStartThatStopsForWantOfSubsystems();
    scene.Build();
    scene["GUISystem"].GetComponent<GUISystem>()->isReady = true;
    scene.RunTicks(2);
  }
  ~GameFlowWithLoaderTest() override { LevelLoader::OnLoadingCompleted.Clear(); }

  GameManager& manager() { return *scene["GameManager"].GetComponent<GameManager>(); }
  bool InLevel() { return manager().gameState == GameManager::GameState::LevelLoaded; }

  engine::TestScene scene;
};

TEST_F(GameFlowWithLoaderTest, AStartWhileANewGameUnloadsTheLastLevelIsIgnored) {
  manager().PlayLevel(std::string("FIRST"));
  ASSERT_TRUE(scene.Eventually(10.0f, [&] { return InLevel(); }));
  ASSERT_TRUE(GameSystems::LevelLoader()->IsALevelLoaded());

  // Unloads "First" over the next frames; the new game is under way from this call on.
  manager().PlayLevel(std::string("TUTORIAL"));
  manager().PlayLevel(std::string("FIRST"));
  manager().PlayLevel(1);
  manager().StartNewGame();
  manager().RestartGame();
  EXPECT_EQ(manager().currentLevelID, "TUTORIAL");
  EXPECT_EQ(manager().currentLevelIndex, 0);
  EXPECT_FALSE(manager().IsReplay());
  ASSERT_TRUE(scene.Eventually(10.0f, [&] { return InLevel(); }));
  EXPECT_EQ(manager().nameOfCurrentLevelSceneFile, "Tutorial");
  EXPECT_EQ(GameSystems::LevelLoader()->nameOfLastLoadedLevel, "Tutorial");

  // Once that start has reached its own level, and from the menu, starting works again.
  manager().PlayLevel(std::string("FIRST"));
  EXPECT_EQ(manager().currentLevelID, "FIRST");
}

TEST_F(GameFlowWithLoaderTest, ARestartReloadsTheLevelAsAReplayFromTheRecordedCheckpoint) {
  manager().PlayLevel(std::string("FIRST"));
  ASSERT_TRUE(scene.Eventually(10.0f, [&] { return InLevel() && LevelSystems::LevelManager(); }));
  const engine::Ref<LevelManager> first(LevelSystems::LevelManager());
  EXPECT_FALSE(first->IsReplay());

  manager().SetReplayCheckpointId("Three");  // as a level script records it
  manager().RestartGame();
  ASSERT_TRUE(scene.Eventually(10.0f, [&] {
    const LevelManager* level = LevelSystems::LevelManager();
    return InLevel() && !first && level && level->IsReplay();  // a new level scene
  }));
  EXPECT_EQ(LevelSystems::LevelManager()->ReplayCheckpointIndex(), LevelCheckpointIndex::Three);
  EXPECT_TRUE(manager().IsReplay());

  // A win ends the replay; the next start is a fresh one.
  manager().LevelCompleted();
  EXPECT_FALSE(manager().IsReplay());
  EXPECT_TRUE(manager().m_replayCheckpointID.empty());
}

// The same, with the player manager and the player's helicopter and follow camera, so that
// leaving a level has a vehicle and a camera to put away.
class GameFlowWithPlayerTest : public FreshGameData {
 protected:
  GameFlowWithPlayerTest()
      : scene(FlowSceneText(R"(
- {name: PlayerManager, components: [PlayerManager: {}]}
- name: Player
  components: [PlayerScript: {currentVehicle: Heli, playerCamera: Camera}]
  children:
    - name: Heli
      position: [0, 200, 0]
      components:
        - RigidBody: {useGravity: false}
        - QLVehicleController: {properties: {name: Fly}}
        - PlayerVehicle: {defaultVehicleControllerName: Fly}
    - {name: Camera, components: [CameraRig: {}]}
)")) {
    DependencyLocator::Register<IGameDatabase>(std::make_shared<GameDatabase>());
    DependencyLocator::Register<ISocialService>(nullptr);
    scene.library().AddDataText("levels", R"(
      type: LevelStackObject
      levels:
        - {levelID: TUTORIAL, sceneFileName: Tutorial}
    )");
    scene.library().AddSceneText("Tutorial", "roots: [{name: Lagoon}]\n");
    ExpectAStartThatStopsForWantOfSubsystems();
    scene.Build();
    scene["GUISystem"].GetComponent<GUISystem>()->isReady = true;
    PlayerManager::instance->currentPlayer = PlayerScript::instance;
    scene.RunTicks(2);
  }
  ~GameFlowWithPlayerTest() override { LevelLoader::OnLoadingCompleted.Clear(); }

  GameManager& manager() { return *scene["GameManager"].GetComponent<GameManager>(); }
  PlayerVehicle& helicopter() { return *scene["Player/Heli"].GetComponent<PlayerVehicle>(); }

  engine::TestScene scene;
};

TEST_F(GameFlowWithPlayerTest,
       GoingToTheLevelSelectionAfterAWinParksTheHelicopterAndPutsTheCameraAway) {
  manager().PlayLevel(std::string("TUTORIAL"));
  ASSERT_TRUE(scene.Eventually(
      10.0f, [&] { return manager().gameState == GameManager::GameState::LevelLoaded; }));
  // As the level leaves them when it is won: flying, and seen through the follow camera.
  helicopter().ChangeState(VehicleState::InGame);
  scene["Player/Heli"].SetPosition(glm::vec3(40, 15, -300));
  scene["Player/Camera"].SetActive(true);

  manager().GoToMainAfterCompletion();

  EXPECT_EQ(manager().gameState, GameManager::GameState::MainMenu);
  ASSERT_TRUE(
      scene.Eventually(2.0f, [&] { return !GameSystems::LevelLoader()->IsALevelLoaded(); }));
  scene.RunTicks(2);
  EXPECT_EQ(helicopter().vehicleState, VehicleState::Preloaded);
  // Back where it waited, not on the pad, where the next level may have a ship at its start.
  EXPECT_EQ(scene["Player/Heli"].position(), glm::vec3(0, 200, 0));
  EXPECT_FALSE(scene["Player/Camera"].activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace game
