// The pause service: the pause input with its cool-downs, and the lost-controller pause.

#include "game/level/pause/pause_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/scene/time.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_event_system.h"
#include "game/core/systems/game_systems.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/ui/gui_system.h"
#include "level_scene_text.h"
#include "player_rig.h"

namespace game {
namespace {

using engine::TestScene;

// Gives the player the helicopter through the level manager's own spawn, and leaves the service to
// start by itself. The level text therefore has a spawn point, and the pause controller has no
// widget template unless a test sets one.
class PauseControllerTest : public ::testing::Test {
 protected:
  // A derived fixture can add top-level objects through hud, which goes between the player's and
  // the level's text. The comma operator runs the database registration before any of the text is
  // built.
  explicit PauseControllerTest(std::string_view hud = "")
      : scene((testing::RegisterPlayerDatabase(),
               testing::PlayerSceneText() + std::string(hud) +
                   testing::LevelSceneText(R"(
    - name: Pause
      components: [PauseController]
)",
                                           "[{name: PlayerSpawnPoint, components: "
                                           "[PlayerSpawnPoint]}]"))) {}

  // The handler from TakeControl captures this, and the event outlives the fixture. The destructor
  // body runs before the members are destroyed, so the handler is gone before the scene it uses.
  ~PauseControllerTest() override { LevelManager::OnLevelStateChanged.Clear(); }

  // Play has begun and the player has just been given the helicopter, which is held while the
  // level is paused.
  void TakeControl() {
    LevelManager::OnLevelStateChanged.Add([this](LevelState state) {
      PlayerVehicle& heli = testing::Helicopter(scene);
      if (state == LevelState::Paused) heli.vehicleState = VehicleState::Paused;
      // Just a helicopter held by a pause is released. The first change to Ingame, when the level
      // starts, leaves its state alone.
      if (state == LevelState::Ingame && heli.vehicleState == VehicleState::Paused)
        heli.vehicleState = VehicleState::InGame;
    });
    scene.Build();
    testing::BindPlayer(scene);
    // Set before SpawnPlayer, so that the player starts under control and the delay begins with
    // the spawn.
    manager().playerSpawnState = VechicleStateInGameSubstates::UnderPlayerControl;
    GameSystems::isReady = true;
    LevelSystems::isReady = true;
    ASSERT_TRUE(
        scene.Eventually(1, [&] { return manager().levelState == LevelState::LevelReady; }));
    manager().StartLevel();
    manager().SpawnPlayer();
  }
  void PressPause() {
    testing::PauseButton(scene).m_isPressed = true;
    // The input is seen once a tick, so the press and the release each need their own.
    scene.RunTicks(1);
    testing::PauseButton(scene).m_isPressed = false;
    scene.RunTicks(1);
  }
  LevelManager& manager() { return *LevelSystems::LevelManager(); }
  PauseController& pause() { return *scene["LevelSystems/Pause"].GetComponent<PauseController>(); }
  ControlScheme& scheme() { return *scene["Scheme"].GetComponent<ControlScheme>(); }

  TestScene scene;
};

TEST_F(PauseControllerTest, RefusesPausingUntilTheDelayAfterTakingControlHasPassed) {
  EXPECT_FALSE(PauseController::AllowPause());
  TakeControl();
  scene.RunSeconds(1.5f);
  PressPause();
  EXPECT_EQ(manager().levelState, LevelState::Ingame);
  EXPECT_FALSE(PauseController::AllowPause());

  // 1.5 + 0.6 = 2.1 s after taking control, a little over the two-second delay. The early press
  // neither paused the level nor prolonged the wait.
  scene.RunSeconds(0.6f);
  EXPECT_EQ(pause().state, PauseController::State::AllowingPause);
  EXPECT_TRUE(manager().AllowPause());
  PressPause();
  EXPECT_EQ(manager().levelState, LevelState::Paused);
}

TEST_F(PauseControllerTest, ResumesWithTheSameInputOnlyAfterTheCoolDown) {
  TakeControl();
  scene.RunSeconds(2.1f);
  PressPause();
  ASSERT_EQ(manager().levelState, LevelState::Paused);
  // Game time stands still during the pause, yet the cool-down below runs out, so it cannot depend
  // on scaled time.
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(pause().state, PauseController::State::CoolDown);

  scene.RunSeconds(1);
  PressPause();
  EXPECT_EQ(manager().levelState, LevelState::Paused) << "still cooling down";

  // 2.1 s after the pause the cool-down is over, although the press at 1 s was ignored.
  scene.RunSeconds(1.1f);
  EXPECT_EQ(pause().state, PauseController::State::AllowingResume);
  PressPause();
  EXPECT_EQ(manager().levelState, LevelState::Ingame);
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(PauseControllerTest, AHeldInputActsOnceWhenItGoesDown) {
  TakeControl();
  scene.RunSeconds(2.1f);
  testing::PauseButton(scene).m_isPressed = true;
  // Five seconds outlast the two-second cool-down, so the input is still down when resuming
  // becomes possible. Holding it must not count as another press.
  scene.RunSeconds(5);
  EXPECT_EQ(manager().levelState, LevelState::Paused);
}

TEST_F(PauseControllerTest, OutOfThePlayersControlPausingIsNotAllowedYetTheInputStillPauses) {
  TakeControl();
  scene.RunSeconds(2.1f);
  testing::Helicopter(scene).inGameStateSubState = VechicleStateInGameSubstates::Landing;
  scene.RunTicks(1);
  EXPECT_FALSE(manager().AllowPause());
  // The state is AllowingResume although the level is in play, so the press below is still passed
  // on and the level manager pauses.
  EXPECT_EQ(pause().state, PauseController::State::AllowingResume);
  PressPause();
  EXPECT_EQ(manager().levelState, LevelState::Paused);
}

TEST_F(PauseControllerTest, ALostControllerPausesTheLevelOnlyAfterTheGraceTime) {
  TakeControl();
  scene.RunSeconds(2.1f);
  // Without a widget template the wait goes on unseen.
  engine::ExpectErrorLog("DisplayWidgetState, no widget prefab set");
  // The first loss lasts about 0.5 s, less than the grace time, so it ends without a pause.
  scheme().forceNotAvailable = true;
  scene.RunSeconds(0.5f);
  EXPECT_TRUE(pause().m_waitingForController);
  scheme().forceNotAvailable = false;
  scene.RunTicks(2);
  EXPECT_FALSE(pause().m_waitingForController);
  EXPECT_EQ(manager().levelState, LevelState::Ingame);

  // The second loss opens a new wait, which logs the missing template again.
  engine::ExpectErrorLog("DisplayWidgetState, no widget prefab set");
  scheme().forceNotAvailable = true;
  // The grace time starts anew with each loss. Added to the first 0.5 s, these 0.9 s would make
  // 1.4 s and the level would already be paused.
  scene.RunSeconds(0.9f);
  EXPECT_EQ(manager().levelState, LevelState::Ingame);
  scene.RunSeconds(0.2f);
  EXPECT_EQ(manager().levelState, LevelState::Paused);
  // The scheme is still unavailable here; it is the pause that closes the wait.
  EXPECT_FALSE(pause().m_waitingForController);
}

TEST_F(PauseControllerTest, TheLostControllerWidgetGoesBackToThePoolWhenTheServiceEnds) {
  scene.AddTemplate(
      "Disconnected",
      "{name: Disconnected, components: [PoolableGameObject: {poolingEnabled: true}]}");
  TakeControl();
  // The fixture's own text names no GUISystem, so this test adds one before the widget is to be
  // shown.
  scene.world().CreateObject("GUISystem").AddComponent<GUISystem>();
  // Assigned before the device is lost, because the template is needed when the wait begins.
  pause().controllerDisconnectedPrefab = scene.library().LoadTemplate("Disconnected");
  scene.RunSeconds(2.1f);
  scheme().forceNotAvailable = true;
  scene.RunTicks(2);
  // A raw pointer is enough here: pooling is enabled in the template, so the widget is switched
  // off and kept rather than destroyed, and can still be asked after the service ends.
  engine::SceneObject* widget = pause()._instantiatedObject.TryGet();
  ASSERT_NE(widget, nullptr);
  EXPECT_TRUE(widget->active());

  scene["LevelSystems/Pause"].SetActive(false);  // the level is left while the widget shows
  EXPECT_FALSE(widget->active());
  EXPECT_FALSE(pause()._instantiatedObject);
  EXPECT_FALSE(pause().m_waitingForController);
}

TEST_F(PauseControllerTest, AScriptedOverrideForbidsPausingWhateverTheService) {
  TakeControl();
  scene.RunSeconds(2.1f);
  ASSERT_TRUE(manager().AllowPause());
  // True means that pausing is forbidden, whatever the name suggests.
  manager().SetAllowPauseOverride(true);
  EXPECT_FALSE(manager().AllowPause());
  // The controller's own state still allows a pause, so it is the level manager that turns the
  // request down.
  PressPause();
  EXPECT_EQ(manager().levelState, LevelState::Ingame) << "the level manager refuses too";
}

// The HUD's pause button holds the key focus, as it does once the pointer has rested on it or
// the keys have reached it: neither its click nor the lost-controller wait is refused for that.
class PauseWithAFocusedHudTest : public PauseControllerTest {
 protected:
  // The button selects itself through startsSelected, so no pointer or key input has to be
  // simulated to give it the focus.
  PauseWithAFocusedHudTest()
      : PauseControllerTest(R"(
- name: Hud
  components: [UIRoot: {}]
  children:
    - name: PauseButton
      components: [Widget: {width: 80, height: 80}, UiCollider: {}, UIButton: {},
                   UIKeyNavigation: {startsSelected: true}, WidgetPauseButton: {}]
)") {}
  // Both tests call this first: without a focused and reachable button they would pass without
  // testing anything about the focus.
  void ExpectTheButtonFocused() {
    ASSERT_EQ(engine::UiEventSystem::Get().selected(), &scene["Hud/PauseButton"]);
    ASSERT_TRUE(engine::UiEventSystem::Reachable(scene["Hud/PauseButton"]));
  }
};

TEST_F(PauseWithAFocusedHudTest, TheFocusedPauseButtonPausesWhenClicked) {
  TakeControl();
  scene.RunSeconds(2.1f);
  ExpectTheButtonFocused();
  // Sent straight to the button's object, so the click does not depend on pointer position or hit
  // testing.
  scene["Hud/PauseButton"].Send("OnClick");
  EXPECT_EQ(manager().levelState, LevelState::Paused);
}

TEST_F(PauseWithAFocusedHudTest, ALostControllerPausesWhileAWidgetHoldsTheFocus) {
  TakeControl();
  scene.RunSeconds(2.1f);
  ExpectTheButtonFocused();
  engine::ExpectErrorLog("DisplayWidgetState, no widget prefab set");
  scheme().forceNotAvailable = true;
  // 1.2 s is past the grace time of about one second, so the pause must have come even with the
  // button selected.
  scene.RunSeconds(1.2f);
  EXPECT_EQ(manager().levelState, LevelState::Paused);
}

}  // namespace
}  // namespace game
