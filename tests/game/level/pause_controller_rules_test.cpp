// The level's pause service against the player: when a press of the pause input pauses or
// resumes, how long it waits after play begins and after each request, what it tells the rest
// of the game, and what it does when the control scheme's device goes missing.

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/testing/test_scene.h"
#include "game/core/systems/game_systems.h"
#include "game/level/flow/level_manager.h"
#include "game/level/pause/pause_controller.h"
#include "game/level/registry/level_systems.h"
#include "level_scene_text.h"
#include "player_rig.h"

namespace game {
namespace {

using engine::TestScene;
using Substate = VechicleStateInGameSubstates;

constexpr const char* kPauseService = R"(    - name: PauseController
      components: [PauseController: {controllerDisconnectedPrefab: {template: Hud/Disconnected}}]
    - name: NoPausing
      active: false
      components: [OverrideAllowPause]
)";

// Sets the helicopter's state by hand and starts the service directly, so the rules are tested
// without spawning a player. Tests call StartPlay first and then let about two seconds pass before
// pausing is allowed.
class PauseRules : public ::testing::Test {
 protected:
  PauseRules()
      : scene((testing::RegisterPlayerDatabase(),
               testing::PlayerSceneText() + "- {name: GUISystem, components: [GUISystem]}\n" +
                   testing::LevelSceneText(kPauseService))) {
    // The pause controller's scene text refers to this template by name, so it is added here,
    // ahead of the Build in StartPlay.
    scene.AddTemplate("Hud/Disconnected", "{name: Disconnected, components: [Widget]}");
  }

  // Play under the player's control, with the service started as play begins.
  void StartPlay() {
    scene.Build();
    testing::BindPlayer(scene);
    GameSystems::isReady = true;
    LevelSystems::isReady = true;
    // A failed ASSERT leaves just this helper, not the test that called it.
    ASSERT_TRUE(
        scene.Eventually(1, [&] { return manager().levelState == LevelState::LevelReady; }));
    manager().StartLevel();
    ASSERT_TRUE(scene.Eventually(1, [&] { return manager().levelState == LevelState::Ingame; }));
    // The level is in play before the service starts, and control is given last, so the tests
    // measure the start-up delay from the end of this method.
    pause().StartService();
    TakeControl(Substate::UnderPlayerControl);
  }
  void TakeControl(Substate substate) {
    heli().vehicleState = VehicleState::InGame;
    heli().inGameStateSubState = substate;
  }
  // One tick down and one tick up, so that the next call counts as a new press.
  void Press() {
    testing::PauseButton(scene).m_isPressed = true;
    scene.RunTicks(1);
    testing::PauseButton(scene).m_isPressed = false;
    scene.RunTicks(1);
  }
  void LoseDevice(bool lost) {
    scene["Scheme"].GetComponent<ControlScheme>()->forceNotAvailable = lost;
  }

  LevelManager& manager() { return *LevelSystems::LevelManager(); }
  PauseController& pause() {
    return *scene["LevelSystems/PauseController"].GetComponent<PauseController>();
  }
  PlayerVehicle& heli() { return testing::Helicopter(scene); }

  TestScene scene;
};

TEST_F(PauseRules, PausingIsRefusedUntilTheDelayAfterTakingControlHasPassed) {
  // AllowPause is static and can be asked before the scene is built; without a controller the
  // answer is no.
  EXPECT_FALSE(PauseController::AllowPause()) << "no controller yet";
  StartPlay();
  scene.RunSeconds(1.5f);
  // The delay is the start-up's last wait: the service is not running yet.
  EXPECT_EQ(pause().state, PauseController::State::NotInitialized);
  EXPECT_FALSE(PauseController::AllowPause());
  EXPECT_FALSE(manager().AllowPause());
  Press();
  EXPECT_EQ(manager().levelState, LevelState::Ingame) << "a press in the delay is ignored";

  // 1.5 + 0.7 = 2.2 s after taking control, just past the delay. The same 2.2 s run opens the
  // other tests.
  scene.RunSeconds(0.7f);
  EXPECT_EQ(pause().state, PauseController::State::AllowingPause);
  EXPECT_TRUE(manager().AllowPause());
  Press();
  EXPECT_EQ(manager().levelState, LevelState::Paused);
}

TEST_F(PauseRules, APressSoonAfterAPauseIsIgnoredAndALaterOneResumes) {
  StartPlay();
  scene.RunSeconds(2.2f);
  Press();
  ASSERT_EQ(manager().levelState, LevelState::Paused);
  EXPECT_EQ(pause().state, PauseController::State::CoolDown);
  EXPECT_FALSE(manager().AllowPause());

  scene.RunSeconds(1);
  Press();
  EXPECT_EQ(manager().levelState, LevelState::Paused) << "within the cool-down";

  // That ignored press started no new cool-down: two seconds after the pause, a press resumes.
  scene.RunSeconds(1.1f);
  EXPECT_EQ(pause().state, PauseController::State::AllowingResume);
  Press();
  EXPECT_EQ(manager().levelState, LevelState::Ingame);
}

TEST_F(PauseRules, WithoutControlPausingIsNotAllowedYetAPressStillAsksForIt) {
  StartPlay();
  scene.RunSeconds(2.2f);
  ASSERT_TRUE(PauseController::AllowPause());

  TakeControl(Substate::Landing);
  // The controller notices the loss of control in its own update, so it needs a tick.
  scene.RunTicks(1);
  EXPECT_FALSE(PauseController::AllowPause());
  EXPECT_EQ(pause().state, PauseController::State::AllowingResume);
  // AllowPause is what others are told; it does not gate the input. In AllowingResume a press
  // still goes to the level manager, which pauses because the level is in play.
  Press();
  EXPECT_EQ(manager().levelState, LevelState::Paused);
}

TEST_F(PauseRules, AScriptedOverrideForbidsPausingWhateverTheControllerSays) {
  StartPlay();
  scene.RunSeconds(2.2f);
  ASSERT_TRUE(manager().AllowPause());
  scene["LevelSystems/NoPausing"].SetActive(true);
  scene.RunTicks(1);
  // The two answers differ on purpose: the controller reports its own state, while the level
  // manager also takes the active override into account.
  EXPECT_TRUE(PauseController::AllowPause());
  EXPECT_FALSE(manager().AllowPause());
  scene["LevelSystems/NoPausing"].SetActive(false);
  // No tick is run after the deactivation, so the override must be lifted at once.
  EXPECT_TRUE(manager().AllowPause());
}

TEST_F(PauseRules, ComingBackFromTheBackgroundDuringPlayStartsACoolDown) {
  StartPlay();
  scene.RunSeconds(2.2f);
  ASSERT_TRUE(PauseController::AllowPause());
  engine::World::Get().SetFocus(false);
  // A tick between the two focus changes lets the loss be seen before the return.
  scene.RunTicks(1);
  engine::World::Get().SetFocus(true);
  scene.RunTicks(1);
  EXPECT_EQ(pause().state, PauseController::State::CoolDown);
  Press();
  EXPECT_EQ(manager().levelState, LevelState::Ingame);
  // Past the two-second cool-down counted from the return, pausing is allowed again. The press
  // made meanwhile was dropped, not kept for later.
  scene.RunSeconds(2.1f);
  EXPECT_TRUE(PauseController::AllowPause());
}

TEST_F(PauseRules, ADeviceBackWithinTheGraceTimeOnlyShowsTheWidgetMeanwhile) {
  StartPlay();
  scene.RunSeconds(2.2f);
  LoseDevice(true);
  scene.RunTicks(2);
  ASSERT_TRUE(pause().m_waitingForController);
  // Keeps a reference of its own, because the controller clears _instantiatedObject when the wait
  // ends. TryGet gives null once the object is destroyed, so the check below covers both a
  // destroyed and a pooled widget.
  const engine::Ref<engine::SceneObject> widget = pause()._instantiatedObject;
  ASSERT_NE(widget.TryGet(), nullptr);
  EXPECT_TRUE(widget->active());

  scene.RunSeconds(0.5f);
  LoseDevice(false);
  scene.RunTicks(2);
  EXPECT_FALSE(pause().m_waitingForController);
  EXPECT_FALSE(pause()._instantiatedObject);
  EXPECT_TRUE(!widget.TryGet() || !widget->active()) << "gone, or back in its pool";
  EXPECT_EQ(manager().levelState, LevelState::Ingame);
}

TEST_F(PauseRules, ADeviceLostForLongerThanTheGraceTimePausesTheLevel) {
  StartPlay();
  scene.RunSeconds(2.2f);
  LoseDevice(true);
  scene.RunTicks(2);
  const engine::Ref<engine::SceneObject> widget = pause()._instantiatedObject;
  ASSERT_NE(widget.TryGet(), nullptr);
  // 0.9 s is still within the grace time and 0.9 + 0.2 = 1.1 s is past it, which puts the limit at
  // about one second.
  scene.RunSeconds(0.9f);
  EXPECT_EQ(manager().levelState, LevelState::Ingame);

  scene.RunSeconds(0.2f);
  EXPECT_EQ(manager().levelState, LevelState::Paused);
  EXPECT_TRUE(!widget.TryGet() || !widget->active()) << "gone, or back in its pool";
  // The pause ends the wait although the device is still missing.
  EXPECT_FALSE(pause().m_waitingForController);
}

}  // namespace
}  // namespace game
