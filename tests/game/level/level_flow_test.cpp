/*
 * Drives a level through its life: initialising, setup, waiting for the start, play, pause and the
 * two ways to end. The fixture builds a level scene, plays the part of the main scene by setting
 * the registry's ready flag, and records each state the manager broadcasts. Tests then call the
 * manager's methods in and out of turn and check the state, the time scale and the broadcasts.
 * Later tests add audio, a screen manager or a HUD to see that these follow the level and are
 * released when it is left. The time scale, the registry and the events are class-wide, so they
 * are shared between the tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_collider.h"
#include "engine/widgets/ui_event_system.h"
#include "engine/widgets/ui_key_navigation.h"
#include "engine/widgets/widget.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/level/flow/level_manager.h"
#include "game/level/objects/level_objects_hierarchy.h"
#include "game/level/pause/override_allow_pause.h"
#include "game/level/registry/level_systems.h"
#include "game/level/states/change_state_based_on_level_state.h"
#include "game/ui/in_game_screen_object.h"
#include "game/ui/screen_manager.h"
#include "level_scene_text.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

class LevelFlowTest : public ::testing::Test {
 protected:
  LevelFlowTest() : scene(testing::LevelSceneText()) {
    // Subscribed before the scene is built or run, so that the very first broadcast, Initialize,
    // is recorded too.
    LevelManager::OnLevelStateChanged.Add(
        [this](LevelState state) { broadcasts.push_back(state); });
  }
  // The level's class-wide events outlive the test, and its handlers hold the test's locals.
  ~LevelFlowTest() override {
    // The members are destroyed after this body, and broadcasts goes before scene. A state
    // broadcast while the scene is torn down would otherwise write to a vector that no longer
    // exists.
    LevelManager::OnLevelStateChanged.Clear();
    LevelManager::OnStartLevelEvent.Clear();
    LevelManager::OnResetPlayerVehicle.Clear();
  }

  LevelManager& manager() {
    return *scene["LevelSystems/LevelManager"].GetComponent<LevelManager>();
  }
  // Stands in for the main scene, whose systems report ready once they have started.
  void MainSceneReady() { LevelSystems::isReady = true; }
  // Brings the level to the point where StartLevel is accepted. Setting the flag is not enough by
  // itself: the manager passes through its states as the scene runs, for which it gets up to a
  // second.
  void ReachLevelReady() {
    scene.Build();
    MainSceneReady();
    ASSERT_TRUE(
        scene.Eventually(1, [&] { return manager().levelState == LevelState::LevelReady; }));
  }

  TestScene scene;
  std::vector<LevelState> broadcasts;
};

TEST_F(LevelFlowTest, ReachesLevelReadyThroughEachStateInOrderAndWaitsThereForTheStart) {
  std::vector<LevelState> seen;
  // Reads the manager's field from inside the broadcast, to compare it with the value that is
  // being sent.
  LevelManager::OnLevelStateChanged.Add([&](LevelState) { seen.push_back(manager().levelState); });
  ReachLevelReady();
  // Another second without a call to StartLevel must add no state to the lists.
  scene.RunSeconds(1);

  using enum LevelState;
  EXPECT_EQ(broadcasts, (std::vector<LevelState>{Initialize, Setup, LevelReady}));
  EXPECT_EQ(seen, broadcasts);  // the field already holds what is broadcast
  EXPECT_EQ(manager().currentSectionNumber, 1);
  EXPECT_EQ(manager().playerSpawnPointTransform.TryGet(), &scene["LevelObjects/PlayerSpawnPoint"]);
  EXPECT_EQ(manager().levelStateFSM->currentStateName(), "LevelReady");
}

TEST_F(LevelFlowTest, StaysInInitializeUntilTheRegistryIsReady) {
  // The scene runs without MainSceneReady, so the manager has entered Initialize but has nothing
  // to let it go on.
  scene.RunSeconds(1);
  EXPECT_FALSE(LevelSystems::isReady);  // no main scene: never ready
  EXPECT_EQ(manager().levelState, LevelState::Initialize);
  EXPECT_EQ(broadcasts, std::vector<LevelState>{LevelState::Initialize});
}

TEST(LevelSetup, WaitsForThePlayerManager) {
  std::string text = testing::LevelSceneText();
  const std::string authored = "- name: PlayerManager\n";
  // Adds a key to the authored object by placing it right after the name line. The two spaces make
  // it a key of that list entry. The player manager is therefore in the scene, but inactive.
  text.replace(text.find(authored), authored.size(), authored + "  active: false\n");
  TestScene scene(text);
  LevelManager& manager = *scene["LevelSystems/LevelManager"].GetComponent<LevelManager>();
  LevelSystems::isReady = true;
  scene.RunSeconds(1);
  EXPECT_EQ(manager.levelState, LevelState::Setup);
  // The spawn point is still unset, which shows that the search for the pad comes after the wait
  // for the player manager.
  EXPECT_FALSE(manager.playerSpawnPointTransform);

  scene["PlayerManager"].SetActive(true);
  EXPECT_TRUE(scene.Eventually(1, [&] { return manager.levelState == LevelState::LevelReady; }));
}

TEST_F(LevelFlowTest, StaysInSetupWithoutAStartPadAndSaysWhy) {
  engine::ExpectErrorLog("LevelManager): FindPlayerStartingPoint(): Cant find StartPosition");
  // The pad has to be off before the registry becomes ready, because the manager looks for it
  // once, during Setup.
  scene["LevelObjects/PlayerSpawnPoint"].SetActive(false);
  MainSceneReady();
  ASSERT_TRUE(scene.Eventually(1, [&] { return manager().levelState == LevelState::Setup; }));
  EXPECT_TRUE(scene.Throughout(2, [&] { return manager().levelState == LevelState::Setup; }));
  // A pad that appears later is not searched for.
  scene["LevelObjects/PlayerSpawnPoint"].SetActive(true);
  EXPECT_TRUE(scene.Throughout(1, [&] { return manager().levelState == LevelState::Setup; }));
}

TEST_F(LevelFlowTest, StartsOnceFromLevelReadyAndRunsTimeOnlyInPlay) {
  int starts = 0;
  int resets = 0;
  LevelManager::OnStartLevelEvent.Add([&] { ++starts; });
  LevelManager::OnResetPlayerVehicle.Add([&] { ++resets; });
  manager().StartLevel();  // too early: still initialising
  EXPECT_EQ(starts, 0);
  ReachLevelReady();

  manager().StartLevel();
  // The level is already in play at this second call, so it must raise neither event again and
  // must not broadcast Ingame twice.
  manager().StartLevel();

  EXPECT_EQ(starts, 1);
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(manager().levelState, LevelState::Ingame);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(std::count(broadcasts.begin(), broadcasts.end(), LevelState::Ingame), 1);
}

TEST_F(LevelFlowTest, PausesAndResumesOnlyBetweenPlayAndPause) {
  ReachLevelReady();
  // Neither call fits LevelReady: resuming needs Paused and pausing needs Ingame. Both leave the
  // state as it is.
  manager().ResumeLevel();  // not paused
  manager().PauseLevel();   // not in play
  EXPECT_EQ(manager().levelState, LevelState::LevelReady);

  manager().StartLevel();
  // Drops the states up to Ingame, so the list compared at the end holds this pause and resume
  // alone. The repeated PauseLevel and ResumeLevel must add nothing to it.
  broadcasts.clear();
  manager().PauseLevel();
  EXPECT_EQ(engine::Time::timeScale(), 0);
  manager().PauseLevel();
  manager().ResumeLevel();
  EXPECT_EQ(engine::Time::timeScale(), 1);
  manager().ResumeLevel();

  using enum LevelState;
  EXPECT_EQ(broadcasts, (std::vector<LevelState>{Paused, Ingame}));
}

// The pause button and the lost-controller wait pause during play on the in-game screen,
// whatever widget holds the key focus.
TEST_F(LevelFlowTest, PausesWhileAWidgetOnTheScreenHoldsTheKeyFocus) {
  ReachLevelReady();
  manager().StartLevel();
  SceneObject& card = scene.world().CreateObject("Card");
  card.AddComponent<engine::Widget>();
  card.AddComponent<engine::UiCollider>();
  card.AddComponent<engine::UIKeyNavigation>();
  engine::UiEventSystem::Get().SetSelected(&card);
  // Makes sure the card really can be reached with the keys; otherwise the test would pass without
  // a focus that could get in the way.
  ASSERT_TRUE(engine::UiEventSystem::Reachable(card));
  manager().PauseLevel();
  EXPECT_EQ(manager().levelState, LevelState::Paused);
}

TEST_F(LevelFlowTest, APauseOverrideRefusesPausing) {
  ReachLevelReady();
  manager().StartLevel();
  // The message reaches the manager's method by its name. Despite that name, true forbids pausing
  // and false lifts the ban again.
  scene["LevelSystems/LevelManager"].Send("SetAllowPauseOverride", true);
  EXPECT_FALSE(manager().AllowPause());
  manager().PauseLevel();
  EXPECT_EQ(manager().levelState, LevelState::Ingame);

  manager().SetAllowPauseOverride(false);
  manager().PauseLevel();
  EXPECT_EQ(manager().levelState, LevelState::Paused);
}

TEST_F(LevelFlowTest, AnOverridingStateForbidsPausingWhileItIsEnabled) {
  ReachLevelReady();
  manager().StartLevel();
  SceneObject& state = scene.world().CreateObject("Evaluate");
  state.AddComponent<OverrideAllowPause>();
  // No tick runs between adding the component and this check: the ban holds from the moment the
  // component is enabled.
  EXPECT_FALSE(manager().AllowPause());
  manager().PauseLevel();
  EXPECT_EQ(manager().levelState, LevelState::Ingame);

  state.SetActive(false);
  // Switching the object off clears the manager's override flag, so pausing works again without
  // anyone resetting it.
  EXPECT_FALSE(manager().m_allowPauseOverride);
  manager().PauseLevel();
  EXPECT_EQ(manager().levelState, LevelState::Paused);
}

TEST_F(LevelFlowTest, EndsOnlyFromPlayAndOnlyOnce) {
  ReachLevelReady();
  // An end counts in Ingame alone: this one comes in LevelReady and the LevelFailed below comes in
  // Paused, and both are ignored.
  manager().LevelCompleted();  // not in play yet
  manager().StartLevel();
  manager().PauseLevel();
  manager().LevelFailed();  // paused
  EXPECT_EQ(manager().levelState, LevelState::Paused);

  manager().ResumeLevel();
  manager().LevelCompleted();
  EXPECT_EQ(manager().levelState, LevelState::Completed);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  // The first ending stands. A failure reported after completion changes no state, and a second
  // completion is not broadcast.
  manager().LevelFailed();
  manager().LevelCompleted();
  EXPECT_EQ(manager().levelState, LevelState::Completed);
  EXPECT_EQ(broadcasts.back(), LevelState::Completed);
  EXPECT_EQ(std::count(broadcasts.begin(), broadcasts.end(), LevelState::Completed), 1);
}

TEST_F(LevelFlowTest, FailingStopsTimeUntilTheStateIsLeft) {
  ReachLevelReady();
  manager().StartLevel();
  manager().LevelFailed();
  EXPECT_EQ(manager().levelState, LevelState::Failed);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  // Steps the machine directly, past the manager's methods, to show that leaving Failed is itself
  // what sets the time scale back to 1.
  manager().levelStateFSM->ChangeState(std::string("LevelReady"));
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(LevelFlowTest, ASecondEntryIntoCompletedCountsNothing) {
  engine::ExpectErrorLog("LevelCompletedState executed twice");
  ReachLevelReady();
  manager().StartLevel();
  manager().LevelCompleted();
  manager().levelStateFSM->ChangeState(std::string("LevelReady"));
  // The first completion set the time scale to 0 and leaving it brought back 1. The second entry
  // logs and does nothing more, so time keeps running.
  manager().levelStateFSM->ChangeState(std::string("Completed"));
  EXPECT_EQ(engine::Time::timeScale(), 1);  // the repeated entry stops nothing
}

TEST_F(LevelFlowTest, AFollowingMachineStepsOncePerEnablingWhateverThePauses) {
  SceneObject& follower = scene.world().CreateObject("Follower");
  // Kept inactive while it is put together, so that the components are not enabled before the
  // sequence and the machine reference are filled in.
  follower.SetActive(false);
  for (const char* name : {"A", "B", "C"}) scene.world().CreateObject(name, &follower);
  auto& machine = follower.AddComponent<GameObjectStateMachine>();
  machine.useStateSequence = true;
  for (SceneObject* state : follower.children()) machine.stateSequence.emplace_back(state);
  auto& follow = follower.AddComponent<ChangeStateBasedOnLevelState>();
  follow.stateMachine = &machine;
  follower.SetActive(true);
  ReachLevelReady();
  // An empty name means that no state has been entered: the states up to LevelReady do not step
  // the follower.
  EXPECT_EQ(machine.currentStateName(), "");

  manager().StartLevel();
  EXPECT_EQ(machine.currentStateName(), "A");
  manager().PauseLevel();
  // Resuming broadcasts Ingame a second time, but the follower has already made its one step for
  // this enabling and stays in A.
  manager().ResumeLevel();
  EXPECT_EQ(machine.currentStateName(), "A");

  // Enabled again during play, it steps at once.
  follow.SetEnabled(false);
  follow.SetEnabled(true);
  EXPECT_EQ(machine.currentStateName(), "B");
}

TEST_F(LevelFlowTest, TheRegistryKeepsItsReferencesButNotItsLifeOnceDisabled) {
  ReachLevelReady();
  ASSERT_TRUE(LevelSystems::instance);
  // Switching the root off clears the instance and the ready flag at once. The reference to the
  // manager stays, so code that runs while the level is being left can still reach it.
  scene["LevelSystems"].SetActive(false);
  EXPECT_FALSE(LevelSystems::instance);
  EXPECT_FALSE(LevelSystems::isReady);
  EXPECT_EQ(LevelSystems::LevelManager(), &manager());
}

TEST_F(LevelFlowTest, PausingHoldsTheLevelsSoundsAndLeavingTheLevelLetsNoneLinger) {
  // Runs without an output device. As a local it is destroyed before the fixture's scene, whose
  // world it works on.
  engine::Audio audio(scene.world(), engine::Audio::Output::None);
  const char* categories[] = {"IngameAudio", "CutSceneAudio", "SFX", "Notifications"};
  for (const char* category : categories) {
    audio.AddCategory(category);
    engine::AudioItem item;
    item.name = std::string(category) + "Loop";
    // One second of a constant mono signal at 48000 samples a second. Since the item loops, it
    // would go on sounding unless something stopped it.
    item.clip = engine::Asset<engine::AudioClip>(
        engine::AudioClip::FromSamples(std::vector<std::int16_t>(48000, 1000), 1, 48000),
        item.name);
    item.category = category;
    item.loop = true;
    audio.AddItem(item);
  }
  ReachLevelReady();
  manager().StartLevel();
  for (const char* category : categories) audio.Play(std::string(category) + "Loop");

  manager().PauseLevel();
  for (const char* category : categories) EXPECT_TRUE(audio.paused(category)) << category;
  manager().ResumeLevel();
  for (const char* category : categories) EXPECT_FALSE(audio.paused(category)) << category;

  // Quit from the pause screen: the level goes while its sounds are held.
  manager().PauseLevel();
  // Leaving while paused has to do two things: lift the hold on each category, so that it does not
  // carry over to what comes next, and end the loops that were held.
  scene["LevelSystems"].SetActive(false);
  for (const char* category : categories) EXPECT_FALSE(audio.paused(category)) << category;
  scene.RunSeconds(0.1f);
  EXPECT_TRUE(audio.playing().empty());
}

TEST_F(LevelFlowTest, ALostLevelSilencesPlayAndPlaysItsMusicUntilItIsLeft) {
  engine::Audio audio(scene.world(), engine::Audio::Output::None);
  for (const char* name : {"IngameAudio", "Music"}) audio.AddCategory(name);
  // One looping sound for play and one for the failure screen, in separate categories, so that the
  // first can be silenced while the second plays.
  for (auto [item, category] :
       {std::pair{"Rotor", "IngameAudio"}, std::pair{"LevelFailedMusic", "Music"}}) {
    engine::AudioItem sound;
    sound.name = item;
    sound.clip = engine::Asset<engine::AudioClip>(
        engine::AudioClip::FromSamples(std::vector<std::int16_t>(48000 * 5, 1000), 1, 48000), item);
    sound.category = category;
    sound.loop = true;
    audio.AddItem(sound);
  }
  ReachLevelReady();
  manager().StartLevel();
  audio.Play("Rotor");
  manager().LevelFailed();
  EXPECT_TRUE(audio.IsPlaying("LevelFailedMusic"));
  // Failing sets the time scale to 0, so the one-second fade has to run in real time. At 1.1 s it
  // is over.
  scene.RunSeconds(1.1f);
  EXPECT_FALSE(audio.IsPlaying("Rotor")) << "faded out over a second";

  // Entering another state by name leaves Failed, which ends the music within 0.6 s and lets time
  // run again.
  manager().levelStateFSM->ChangeState(std::string("Initialize"));  // the level is left
  scene.RunSeconds(0.6f);
  EXPECT_FALSE(audio.IsPlaying("LevelFailedMusic"));
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST(LevelManager, PausesAndResumesOnlyWhenThePauseScreenCanComeAndGo) {
  using Screen = ScreenManager::ScreenTypes;
  // With a screen manager in the scene, pausing also has to bring up the Pause screen. The manager
  // must refuse when that cannot happen, or the level would be paused behind the in-game screen.
  TestScene scene(testing::LevelSceneText() + R"(
- name: ScreenManager
  components: [ScreenManager: {screenChangeTransition: ChangeFade, requiredScreens: [Ingame, Pause]}]
  children:
    - name: ChangeFade
      components: [UIPanel: {}, FadeWidgetPanelTransition: {}]
    - {name: Ingame, active: false, components: [ScreenObject: {screenType: Ingame}]}
    - {name: Pause, active: false, components: [ScreenObject: {screenType: Pause}]}
)");
  scene.Build();
  LevelSystems::isReady = true;
  LevelManager& level = *LevelSystems::LevelManager();
  ScreenManager& screens = *scene["ScreenManager"].GetComponent<ScreenManager>();
  ASSERT_TRUE(scene.Eventually(1, [&] { return level.levelState == LevelState::LevelReady; }));
  level.StartLevel();
  ASSERT_TRUE(screens.ChangeScreen(Screen::Ingame, false));
  level.PauseLevel();  // the screen manager is still cooling down from the last change
  EXPECT_EQ(level.levelState, LevelState::Ingame);
  // Outlasts the pause that the screen manager keeps between two changes, so the next request is
  // accepted.
  scene.RunSeconds(0.6f);

  level.PauseLevel();
  EXPECT_EQ(level.levelState, LevelState::Paused);
  EXPECT_EQ(screens.currentScreenType, Screen::Pause);
  level.ResumeLevel();  // too soon: the screen could not follow
  EXPECT_EQ(level.levelState, LevelState::Paused);
  scene.RunSeconds(0.6f);
  level.ResumeLevel();
  EXPECT_EQ(level.levelState, LevelState::Ingame);
  EXPECT_EQ(screens.currentScreenType, Screen::Ingame);
}

TEST(LevelManager, DropsTheStandInsOnlyWhenTheMainSceneIsThere) {
  for (bool mainScene : {false, true}) {
    std::string text = R"(
- {name: Placeholders}
- name: LevelManager
  components: [LevelManager: {levelStateFSM: .}, GameObjectStateMachine]
)";
    // An object named GameSystems is all that tells the level manager that the main scene is
    // there.
    if (mainScene) text += "- {name: GameSystems}\n";
    auto scene = std::make_unique<TestScene>(text);
    scene->RunTicks(1);
    // Both sides are compared as truth values: without the main scene the placeholder must still
    // be found (false, false), and with it the placeholder must be gone (true, true).
    EXPECT_EQ(scene->Find("Placeholders") == nullptr, mainScene) << mainScene;
    scene.reset();
  }
}

TEST(LevelManager, LeavingTheLevelTakesItsCameraFadeFromTheHud) {
  TestScene scene(testing::LevelSceneText() + R"(
- name: ScreenManager
  components:
    - ScreenManager: {screenChangeTransition: ChangeFade, requiredScreens: [Ingame], ingameScreen: Ingame}
  children:
    - name: ChangeFade
      components: [UIPanel: {}, FadeWidgetPanelTransition: {}]
    - name: Ingame
      active: false
      components: [InGameScreenObject: {screenType: Ingame, cameraChangeTransition: CameraFade}]
      children: [{name: CameraFade, components: [UIPanel: {}, FadeWidgetPanelTransition: {}]}]
)");
  scene.Build();
  LevelSystems::isReady = true;
  LevelManager& level = *LevelSystems::LevelManager();
  ASSERT_TRUE(scene.Eventually(1, [&] { return level.levelState == LevelState::LevelReady; }));
  level.StartLevel();
  auto& hud = *scene["ScreenManager/Ingame"].GetComponent<InGameScreenObject>();
  // A cut-scene covers the view, and the player quits from the pause screen before it clears.
  hud.ShowCameraChangeTransition(0.5f, nullptr);
  // Stops 0.1 s into a transition of 0.5 s, so the level is left while the view is still covered.
  scene.RunSeconds(0.1f);
  ASSERT_TRUE(hud.showingTransition);

  // The HUD belongs to the screen manager and outlives the level. The checks below run without a
  // tick, so the fade and the camera override must be released during the disabling itself.
  scene["LevelSystems"].SetActive(false);

  EXPECT_FALSE(hud.showingTransition);
  EXPECT_FALSE(hud.worldCameraOverrideEnabled);
}

}  // namespace
}  // namespace game
