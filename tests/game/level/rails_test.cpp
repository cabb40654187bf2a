// On-the-rails sections, and the playable area's list of enemies.

#include "game/level/rails/on_the_rails_section.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/path_animator.h"
#include "engine/physics/box_collider.h"
#include "engine/testing/test_scene.h"
#include "game/core/systems/game_systems.h"
#include "game/enemies/units/ai_unit.h"
#include "game/level/flow/in_game_screen.h"
#include "game/level/flow/level_manager.h"
#include "game/level/rails/playable_area.h"
#include "game/level/registry/level_systems.h"
#include "game/level/stats/level_stats.h"
#include "game/ui/in_game_screen_object.h"
#include "game/ui/screen_manager.h"
#include "level_scene_text.h"
#include "player_rig.h"

namespace game {
namespace {

using engine::TestScene;
using Finish = OnTheRailsSection::PathThatDeterminesFinish;
using Substate = VechicleStateInGameSubstates;

// A section whose helicopter path takes 2 s and camera path 4 s.
class RailsTest : public ::testing::Test {
 protected:
  // `mainScene` goes between the player's text and the level's, so a derived fixture can add
  // objects of its own to the main scene. The constructor runs on until the level is started and
  // the helicopter is under the player's control, the state a section needs to start. The Rails
  // object itself is still switched off.
  explicit RailsTest(const std::string& mainScene = "")
      : scene((testing::RegisterPlayerDatabase(),
               testing::PlayerSceneText() + mainScene +
                   testing::LevelSceneText(R"(
    - name: Rails
      active: false
      components: [OnTheRailsSection: {vehiclePathAnimator: Heli, cameraPathAnimator: Camera}]
      children:
        - name: Heli
          components:
            - CameraPath: {duration: 2, points: [{position: [0, 30, 0]}, {position: [0, 30, 100]}]}
            - PathAnimator
        - name: Camera
          components:
            - CameraPath: {duration: 4, points: [{position: [0, 40, -20]}, {position: [0, 40, 80]}]}
            - PathAnimator
)",
                                           "[{name: PlayerSpawnPoint, components: "
                                           "[PlayerSpawnPoint]}]"))) {
    scene.Build();
    testing::BindPlayer(scene);
    // Set before SpawnPlayer, which decides by it; this pad has no take-off paths set up, and the
    // helicopter is to be in play at once.
    LevelSystems::LevelManager()->playerSpawnState = Substate::UnderPlayerControl;
    LevelSystems::isReady = true;
    // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
    // used in a constructor.
    EXPECT_TRUE(scene.Eventually(
        1, [&] { return LevelSystems::LevelManager()->levelState == LevelState::LevelReady; }));
    LevelSystems::LevelManager()->StartLevel();
    LevelSystems::LevelManager()->SpawnPlayer();
  }
  OnTheRailsSection& rails() {
    return *scene["LevelSystems/Rails"].GetComponent<OnTheRailsSection>();
  }
  PlayerVehicle& heli() { return testing::Helicopter(scene); }
  // Switches the section on first, because one that is off ignores the request, and sets the
  // deciding path before the ride begins.
  void Start(Finish finish) {
    scene["LevelSystems/Rails"].SetActive(true);
    rails().finishedBaseOnPath = finish;
    rails().RequestOnTHeRailHookUp();
  }

  TestScene scene;
};

TEST_F(RailsTest, TakesTheHelicopterAlongThePathAndGivesItBackAtTheEnd) {
  Start(Finish::PlayerPath);
  ASSERT_TRUE(rails().inProgress);
  EXPECT_EQ(heli().inGameStateSubState, Substate::NotUnderPlayerControl);
  scene.RunSeconds(1);
  // Half of the 2 s path from z = 0 to z = 100. At 50 a second a tick is worth about 0.8, so the
  // tolerance allows for two ticks.
  EXPECT_NEAR(heli().object().position().z, 50, 2);

  // One second is already used, so 1.1 covers the rest of the helicopter's path. Waiting for the 4
  // s camera path would time out.
  ASSERT_TRUE(scene.Eventually(1.1f, [&] { return rails().onTheRailsFinished; }));
  EXPECT_EQ(heli().inGameStateSubState, Substate::UnderPlayerControl);
  EXPECT_EQ(heli().vehicleState, VehicleState::InGame);
  EXPECT_TRUE(rails().cameraPathAnimator->playing()) << "the camera hands over on its own";
}

TEST_F(RailsTest, WaitsForBothPathsWhenBothEndIt) {
  Start(Finish::Both);
  // Between the two ends: the helicopter's path is over at 2 s and the camera's at 4 s.
  scene.RunSeconds(2.5f);
  EXPECT_TRUE(rails().playerVehiclePathFinished);
  EXPECT_TRUE(rails().inProgress);
  ASSERT_TRUE(scene.Eventually(1.5f, [&] { return rails().onTheRailsFinished; }));
  EXPECT_TRUE(rails().cameraPathFinished);
}

TEST_F(RailsTest, StartsOnlyUnderThePlayersControlAndEndsWhenSwitchedOff) {
  heli().inGameStateSubState = Substate::Landing;
  Start(Finish::PlayerPath);
  EXPECT_FALSE(rails().inProgress);

  heli().inGameStateSubState = Substate::UnderPlayerControl;
  // The refused request has not used the section up: the same call starts it once the substate is
  // right.
  rails().RequestOnTHeRailHookUp();
  ASSERT_TRUE(rails().inProgress);
  // Switching off in mid-ride counts as finishing. Without that, the helicopter would be left at
  // NotUnderPlayerControl with nothing to give it back.
  scene["LevelSystems/Rails"].SetActive(false);
  EXPECT_TRUE(rails().onTheRailsFinished);
  EXPECT_EQ(heli().inGameStateSubState, Substate::UnderPlayerControl);
}

TEST_F(RailsTest, ASectionSwitchedOffDoesNotStartWhenAskedLater) {
  scene["LevelSystems/Rails"].SetActive(true);
  // Unlike the untouched section of the fixture, this one has been on and is then switched off,
  // and a later request still must not start it.
  scene["LevelSystems/Rails"].SetActive(false);
  rails().RequestOnTHeRailHookUp();
  EXPECT_FALSE(rails().inProgress);
  EXPECT_EQ(heli().inGameStateSubState, Substate::UnderPlayerControl);
}

// The same section with an in-game screen that fades for the camera change.
class RailsBehindTransitionTest : public RailsTest {
 protected:
  RailsBehindTransitionTest()
      : RailsTest(R"(
- name: ScreenManager
  components: [ScreenManager: {ingameScreen: Ingame, requiredScreens: [Ingame]}]
  children:
    - name: Ingame
      active: false
      components: [InGameScreenObject: {screenType: Ingame, cameraChangeTransition: Fade}]
      children: [{name: Fade, components: [UIPanel: {}, FadeWidgetPanelTransition: {}]}]
)") {
    // The in-game screen starts inactive and owns the fade, so it is brought up and given a tick
    // before a test asks for the transition.
    EXPECT_TRUE(scene["ScreenManager"].GetComponent<ScreenManager>()->ChangeScreen(
        ScreenManager::ScreenTypes::Ingame, false));
    scene.RunTicks(1);
  }
};

TEST_F(RailsBehindTransitionTest, StartsOnceTheScreenHasFadedUnlessSwitchedOffMeanwhile) {
  // The switched-off pass comes first because it leaves the section unstarted and the helicopter
  // under control, as the second pass needs. In the other order the ride would still be going on.
  for (bool switchedOff : {true, false}) {
    scene["LevelSystems/Rails"].SetActive(true);
    rails().showTransition = true;
    rails().RequestOnTHeRailHookUp();
    EXPECT_FALSE(rails().inProgress) << "the screen fades first";
    if (switchedOff) scene["LevelSystems/Rails"].SetActive(false);
    // Long enough for the fade, yet shorter than the 2 s of the quicker path, so a section that
    // started is still in progress.
    scene.RunSeconds(1.5f);
    EXPECT_EQ(rails().inProgress, !switchedOff) << switchedOff;
    EXPECT_EQ(heli().inGameStateSubState == Substate::UnderPlayerControl, switchedOff)
        << switchedOff;
    // Checked in both passes: the fade has to clear even when the section that asked for it was
    // switched off meanwhile.
    EXPECT_FALSE(InGameScreen()->showingTransition) << "the screen does not stay covered";
  }
}

TEST(PlayableArea, LetsTheLastEnemiesGoOnceTheyHeadHome) {
  TestScene scene(testing::LevelSceneText(R"(
    - name: Area
      components: [BoxCollider: {size: [100, 100, 100], isTrigger: true}, PlayableArea]
)") + R"(
- {name: Boat, position: [10, 0, 0], components: [AIUnit]}
- {name: Skiff, position: [-10, 0, 0], components: [AIUnit]}
- {name: Turret, position: [0, 0, 10]}
- {name: FarAway, position: [500, 0, 0]}
)");
  scene.Build();
  GameSystems::isReady = true;
  LevelSystems::isReady = true;
  LevelStats& stats = *LevelSystems::LevelStats();
  auto& area = *scene["LevelSystems/Area"].GetComponent<PlayableArea>();
  scene["Boat"].GetComponent<AIUnit>()->state = AIUnit::State::ReturningToBase;
  struct Case {
    std::vector<const char*> enemies;
    std::size_t inside;
  };
  // Boat is heading home in each row. Among four active enemies it still counts, so Boat, Skiff
  // and Turret make 3, while FarAway at x = 500 is outside a box that reaches 50 from its centre.
  // With two active, Boat is let go and Turret makes 1. Turret has no AIUnit, so it has no state
  // to head home with and counts even as the last one.
  for (const Case& c : {Case{{"Boat", "Skiff", "Turret", "FarAway"}, 3},
                        Case{{"Boat", "Turret"}, 1}, Case{{"Turret"}, 1}}) {
    stats.activeEnemies.clear();
    for (const char* name : c.enemies) stats.activeEnemies.emplace_back(&scene[name]);
    // The list is renewed by a scan at intervals, so a whole interval is run before it is read.
    scene.RunTicks(PlayableArea::kScanInterval);
    EXPECT_EQ(area.enemiesWithinArea.size(), c.inside) << c.enemies.size();
  }
}

// The warning's four boxes lie along the area's sides, a band wide, from the sea to the area's
// top, wherever the warning is placed, however it is turned a quarter or scaled.
TEST(PlayableArea, FitsTheEdgeWarningAlongItsSidesInTheWarningsOwnFrame) {
  // The second pose moves, turns and unevenly scales the warning, yet the expected world boxes
  // stay the same. Sizes and centres therefore have to be worked back into the warning's frame,
  // where the quarter turn swaps x and z.
  for (const char* pose : {"position: [0, 0, 0]",
                           "position: [30, 5, -40], rotation: [0, 90, 0], scale: [2, 0.5, 4]"}) {
    TestScene scene(testing::LevelSceneText(std::string(R"(
    - name: Area
      position: [1000, 0, 0]
      components:
        - BoxCollider: {enabled: false, center: [0, 100, 0], size: [1000, 200, 800]}
        - PlayableArea: {turnBackDistance: 100, edgeWarning: Edge}
      children:
        - {name: Edge, )") + pose + R"(}
)"));
    scene.Build();
    const std::vector<engine::BoxCollider*> boxes =
        scene["LevelSystems/Area/Edge"].GetComponents<engine::BoxCollider>();
    ASSERT_EQ(boxes.size(), 4u) << pose;
    // The area's box is centred on (1000, 100, 0), so it spans x 500 to 1500, y 0 to 200 and z
    // -400 to 400. Each band is 100 wide, the turnBackDistance: low x is 500 to 600, high x 1400
    // to 1500, then low z and high z. Boxes are compared by index, so this order matters; the
    // bands overlap at the corners.
    const glm::vec3 expected[4][2] = {{{500, 0, -400}, {600, 200, 400}},
                                      {{1400, 0, -400}, {1500, 200, 400}},
                                      {{500, 0, -400}, {1500, 200, -300}},
                                      {{500, 0, 300}, {1500, 200, 400}}};
    for (int i = 0; i < 4; ++i) {
      const engine::Bounds b = boxes[i]->bounds();
      for (int axis = 0; axis < 3; ++axis) {
        // Extents are half sizes, so centre minus and plus extents give the low and high corners
        // in world space.
        EXPECT_NEAR(b.center[axis] - b.extents[axis], expected[i][0][axis], 0.05f) << pose << i;
        EXPECT_NEAR(b.center[axis] + b.extents[axis], expected[i][1][axis], 0.05f) << pose << i;
      }
    }
  }
}

}  // namespace
}  // namespace game
