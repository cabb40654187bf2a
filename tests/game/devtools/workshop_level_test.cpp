// Plays the level runtime's workshop scenes as they are written in the content folder, and checks
// that every component there did its job.

#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_item_table.h"
#include "engine/input/input.h"
#include "engine/platform/event_pump.h"
#include "engine/render/camera.h"
#include "engine/scene/asset.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_panel.h"
#include "game/core/systems/game_systems.h"
#include "game/enemies/units/ai_unit.h"
#include "game/level/actions/change_to_in_game_screen_action.h"
#include "game/level/actions/fade_in_game_screen_action.h"
#include "game/level/actions/move_object_action.h"
#include "game/level/actions/mute_audio_category_action.h"
#include "game/level/actions/start_pause_controller_action.h"
#include "game/level/actions/tween_canvas_widget_alpha.h"
#include "game/level/actions/wait_for_dialog_to_be_dismissed_action.h"
#include "game/level/actions/world_camera_override_action.h"
#include "game/level/builder/level_builder.h"
#include "game/level/builder/level_difficulty_system.h"
#include "game/level/flow/level_manager.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/objects/level_object_spawner.h"
#include "game/level/pause/pause_controller.h"
#include "game/level/registry/level_systems.h"
#include "game/level/scripting/display_audio_sync_text_state.h"
#include "game/level/scripts/abort_objective_trigger.h"
#include "game/level/scripts/player_changed_weapon_message.h"
#include "game/level/sections/enemy_spawner_script.h"
#include "game/level/sections/level_object_spawner_script.h"
#include "game/level/sections/level_section_script.h"
#include "game/level/spawning/player_spawn_point.h"
#include "game/objectives/objectives/player_objective.h"
#include "game/objectives/targets/player_objective_target.h"
#include "game/objectives/triggers/start_objective_trigger.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/progress/detectors/achievement_objective.h"
#include "game/ui/in_game_screen_object.h"
#include "game/ui/screen_manager.h"
#include "game/world/objects/destructible_object.h"
#include "workshop_scene.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

// The practice floats standing within a unit of `where`.
int FloatsAt(TestScene& scene, glm::vec3 where) {
  std::vector<SceneObject*> tagged;
  // The tag alone is not enough to count as a float, so the loop below narrows this list down
  // before anything is added.
  scene.world().FindAllWithTag("DestructibleObject", tagged);
  int count = 0;
  // Each && chain yields 0 or 1. An object counts when it is active, carries a DestructibleObject
  // and stands strictly less than one unit from the point, so a float that was switched off or has
  // drifted further does not.
  for (const SceneObject* object : tagged)
    count += object->active() && object->GetComponent<DestructibleObject>() &&
             glm::distance(object->position(), where) < 1;
  return count;
}

TEST(WorkshopScenes, TheEndlessSeaBuildsAheadOfTheHelicopterAndEverySpawnPointDoesItsPart) {
  WorkshopLevel level("EndlessSea.yaml");
  engine::TestScene& scene = level.scene;
  ASSERT_TRUE(level.Up());
  const LevelManager& manager = *scene["LevelSystems/LevelManager"].GetComponent<LevelManager>();
  ASSERT_TRUE(level.InPlay()) << "the level starts and the helicopter is in it";
  // Two more frames after play begins, before the builder, its sections and the spawn points are
  // read.
  scene.RunTicks(2);

  // The set-up switched the builder on; it laid three sections out from the first kind.
  ASSERT_TRUE(scene["LevelSystems/Builder"].activeSelf());
  const auto& builder = *scene["LevelSystems/Builder"].GetComponent<LevelBuilder>();
  // An assertion rather than an expectation, because the loop below indexes entries 0 to 2 and the
  // later checks read the first one.
  ASSERT_EQ(builder.currentSectionsQueue.size(), 3u);
  // Sections are laid 200 units apart from the origin, oldest first in the queue: i = 0, 1, 2
  // gives z = 0, 200, 400.
  for (int i = 0; i < 3; ++i) {
    const SceneObject& section = *builder.currentSectionsQueue[i];
    EXPECT_EQ(section.position().z, 200.0f * i);
    EXPECT_EQ(section.parent(), &scene["LevelObjects/Sections"]);
    EXPECT_EQ(section.GetComponent<LevelSectionScript>()->sectionName, "Open sea");
    // Each section put its float out as it came up.
    EXPECT_TRUE(section.FindChild("Float")->GetComponent<EnemySpawnerScript>()->_spawnedEnemy);
  }
  EXPECT_EQ(manager.currentSectionName, "Open sea")
      << "the helicopter starts inside the first section";
  // Compares identity, not position: the manager must hold the very spawn point object that
  // belongs to the oldest section in the queue.
  EXPECT_EQ(manager.currentSpawnPointTransform.TryGet(),
            builder.currentSectionsQueue[0]->FindChild("SpawnPoint"));

  // The standalone spawn points: the skerry answered the lookout's call at the start, the buoys
  // came out with play, the pad a second in; the reserve point listens to nothing.
  const auto& skerry = *scene["LevelObjects/Skerry"].GetComponent<EnemySpawnerScript>();
  // The spawner's own count and the float found in the world are checked separately, so a spawn
  // that was counted but put somewhere else still fails.
  EXPECT_EQ(skerry._currentSpawnCount, 1);
  EXPECT_EQ(FloatsAt(scene, {60, 0, 150}), 1);
  const auto& buoys = *scene["LevelObjects/Buoys"].GetComponent<LevelObjectSpawner>();
  EXPECT_TRUE(buoys._spawnedObject);
  EXPECT_EQ(buoys.spawnerState, LevelObjectSpawner::SpawnerState::Idle) << "a single spawn";
  EXPECT_EQ(FloatsAt(scene, {-60, 0, 120}), 1);
  // Polled rather than read at once, since the pad is only asked a second into play; two seconds
  // leave room for that.
  EXPECT_TRUE(scene.Eventually(2, [&] {
    return FloatsAt(scene, {0, 0, 250}) == 1;
  })) << "the pad puts its float out when asked";
  const auto& reserve = *scene["LevelObjects/Reserve"].GetComponent<LevelObjectSpawnerScript>();
  EXPECT_EQ(reserve._thisTransform.TryGet(), &scene["LevelObjects/Reserve"]);
  // The counterpart of the checks above: no spawn counted and no float standing at the reserve
  // point, although its component did set itself up.
  EXPECT_EQ(reserve._currentSpawnCount, 0);
  EXPECT_EQ(FloatsAt(scene, {0, 0, 300}), 0);

  const auto& difficulty =
      *scene["LevelSystems/LevelDifficultySystem"].GetComponent<LevelDifficultySystem>();
  EXPECT_EQ(difficulty.currentDifficultyLevel, 1) << "the lowest, near the start";

  // North past the oldest section: two more are built ahead, and the one at 0 is given back.
  SceneObject& heli = *PlayerScript::CurrentPlayerVehicleObject();
  // Held as a Ref taken before the helicopter moves, because the section leaves the queue and is
  // destroyed. The check further down relies on the Ref turning false then, which a plain pointer
  // could not show.
  engine::Ref<SceneObject> first = builder.currentSectionsQueue[0];
  // The helicopter is put back at z 250 on every poll so that its own flight cannot carry it away
  // meanwhile. Five sections of 200 units have been laid once nextPosition reaches 1000: the first
  // three end at 600, and two more add 400.
  EXPECT_TRUE(scene.Eventually(1, [&] {
    heli.SetPosition({0, 40, 250});
    return builder.nextPosition.z == 1000;
  }));
  scene.RunTicks(2);
  // Placed again because the two ticks before may have moved it. With the section at 0 gone the
  // oldest one stands at 200, and from 250 that must not set off another build.
  heli.SetPosition({0, 40, 250});
  scene.RunTicks(1);
  EXPECT_EQ(builder.nextPosition.z, 1000) << "no more while the oldest is ahead of the offset";
  // Three sections plus two new ones less the one given back leaves four, at 200, 400, 600 and
  // 800. The size is asserted first because front and back need a queue that is not empty.
  ASSERT_EQ(builder.currentSectionsQueue.size(), 4u);
  EXPECT_EQ(builder.currentSectionsQueue.front()->position().z, 200);
  EXPECT_EQ(builder.currentSectionsQueue.back()->position().z, 800);
  // The history still counts the section that was given back, so it holds five where the queue
  // holds four.
  EXPECT_EQ(builder.sectionHistory.size(), 5u);
  EXPECT_FALSE(first) << "the section behind was given back";
  EXPECT_EQ(difficulty.currentDifficultyLevel, 2);
  // The position is held during this poll too. The section at 200 is now the front of the queue,
  // so entry 0 means a different section here than it did at the start of the test.
  EXPECT_TRUE(scene.Eventually(1, [&] {
    heli.SetPosition({0, 40, 250});
    return manager.currentSpawnPointTransform.TryGet() ==
           builder.currentSectionsQueue[0]->FindChild("SpawnPoint");
  })) << "flying into the section at 200 reports it";
}

// Ends in a slash so that a state's name can be appended. It is a plain character pointer, which
// is why the uses wrap it in std::string before adding to it.
constexpr const char* kMission = "LevelSystems/MissionManager/";

TEST(WorkshopScenes, TheScriptedStatesMoveMuteFadeAndHoldInTurn) {
  // Announced before the scene is opened, so that it covers an error logged while the scene comes
  // up.
  engine::ExpectErrorLog("no level UNKNOWN in the catalogue");
  // Opened directly instead of through WorkshopLevel, which leaves room to set up audio before the
  // level starts. The audio, the event pump and the input are declared after the scene, so they
  // are destroyed before the world they work on.
  TestScene scene(Workshop("LevelScriptedStates.yaml"));
  // The game's sounds are there before the level starts, as in the game.
  engine::Audio audio(engine::World::Get(), engine::Audio::Output::None);
  // With no output device the audio still keeps track of what plays and how loud each category is;
  // the checks on the radio voice and on the muted category further down depend on that.
  ASSERT_TRUE(audio.Load(*engine::Assets::Load<engine::AudioItemTable>("audio/items")));
  engine::EventPump pump(scene.world(), nullptr);
  engine::Input input(scene.world());
  // Both flags are waited for together, since the script needs the game's systems as well as the
  // level's.
  ASSERT_TRUE(scene.Eventually(30, [] { return GameSystems::isReady && LevelSystems::isReady; }));
  EXPECT_EQ(scene["LevelObjects/Marker"].position(), glm::vec3(-20, 0, 40));
  ASSERT_TRUE(
      scene.Eventually(10, [&] { return scene[std::string(kMission) + "InProgress"].active(); }));
  // Asserted because the next line, and a poll near the end, go through this pointer.
  ASSERT_TRUE(PauseController::instance);
  EXPECT_FALSE(PauseController::instance->m_initialized) << "no pausing before the cue";
  EXPECT_TRUE(scene["Harbour/Busy"].active()) << "the harbour woke up with play";
  EXPECT_FALSE(scene["Harbour/Quiet"].active());
  // The limit is generous because several timed steps run one after another before this state.
  // Waiting for its object to become active is how the test follows the script, here and below.
  ASSERT_TRUE(scene.Eventually(20, [&] { return scene[std::string(kMission) + "Radio"].active(); }))
      << "the script runs through the cue, the black-out and the dawn to the radio";
  const auto& words =
      *scene[std::string(kMission) + "Radio"].GetComponent<DisplayAudioSyncTextState>();
  // The voice is checked the moment the state comes up, while the words get a short wait, as they
  // appear slightly later.
  EXPECT_TRUE(audio.IsPlaying("TutorialAudioDispatch"));
  EXPECT_TRUE(scene.Eventually(1.5f, [&] {
    return words.state == DisplayAudioSyncTextState::State::Displaying;
  })) << "the words come up with the voice";
  ASSERT_TRUE(scene.Eventually(2, [&] {
    return scene[std::string(kMission) + "Overlook"].active();
  })) << "and go with it, and the script goes on";
  ASSERT_TRUE(scene.Eventually(3, [&] { return scene[std::string(kMission) + "Card"].active(); }))
      << "the overlook camera came up, and the watch saw it ready";
  EXPECT_EQ(
      scene[std::string(kMission) + "Overlook"].GetComponent<WorldCameraOverrideAction>()->state,
      StateAction::State::Executed);
  EXPECT_TRUE(GameSystems::ScreenManager()->ingameScreen->worldCameraOverrideEnabled);
  EXPECT_TRUE(scene["Overlook/Camera"].GetComponent<engine::Camera>()->enabled())
      << "the view is the overlook's";
  // One frame for the card to appear before it is looked up by name.
  scene.RunTicks(1);
  SceneObject* card = scene.world().Find("PadAim");
  ASSERT_NE(card, nullptr) << "the steering card shows";
  // Holding for a full second first shows that the script really waits; otherwise the step after
  // the dismissal could not be credited to it.
  EXPECT_TRUE(scene.Throughout(1, [&] { return scene[std::string(kMission) + "Card"].active(); }))
      << "the script waits while the card is up";
  // Switching the card off stands for the player dismissing it; the waiting state goes on once the
  // card is no longer active.
  card->SetActive(false);
  ASSERT_TRUE(scene.Eventually(1, [&] { return scene[std::string(kMission) + "Hold"].active(); }))
      << "the card has gone: on to the rest";

  // The script left this state long ago, but its actions keep the state they ended in, so the
  // whole chain can be checked here after the fact.
  SceneObject& cue = scene[std::string(kMission) + "Cue"];
  EXPECT_EQ(cue.GetComponent<MoveObjectAction>()->state, StateAction::State::Executed)
      << "the helicopter was in play, so the check chose the weapons check, which went on";
  EXPECT_TRUE(scene[std::string(kMission) + "Arms"]
                  .GetComponent<PlayerChangedWeaponMessage>()
                  ->messageSent);
  const auto executed = StateAction::State::Executed;
  EXPECT_EQ(cue.GetComponent<MoveObjectAction>()->state, executed);
  // The marker started at (-20, 0, 40), so this distance shows the whole move was made, within a
  // small tolerance for rounding.
  EXPECT_NEAR(glm::distance(scene["LevelObjects/Marker"].position(), glm::vec3(20, 0, 80)), 0,
              1e-4f);
  // A quarter turn about the y axis. The angles are converted first because glm builds the
  // quaternion from radians.
  const glm::quat berth(glm::radians(glm::vec3(0, 90, 0)));
  // A quaternion and its negative describe the same rotation, hence the absolute value of the dot
  // product. A value of 1 means equal; the bound of 0.9999 allows roughly 1.6 degrees of
  // difference.
  EXPECT_GT(std::abs(glm::dot(scene["LevelObjects/Marker"].rotation(), berth)), 0.9999f);
  EXPECT_EQ(cue.GetComponent<MuteAudioCategoryAction>()->state, executed);
  EXPECT_LE(audio.currentVolume("IngameAudio"), 0) << "faded out before it went on";
  EXPECT_EQ(cue.GetComponent<StartPauseControllerAction>()->state, executed);
  // The action counts as executed once it has started the service, not when the service is ready,
  // so readiness is polled for with a second to spare.
  EXPECT_TRUE(scene.Eventually(3, [] { return PauseController::instance->m_initialized; }))
      << "the cue started the pause service, which takes pauses two seconds on";
  EXPECT_EQ(cue.GetComponent<ChangeToInGameScreenAction>()->state, executed);
  SceneObject& dawn = scene[std::string(kMission) + "Dawn"];
  EXPECT_EQ(dawn.GetComponent<FadeInGameScreenAction>()->state, executed);
  EXPECT_EQ(dawn.GetComponent<TweenCanvasWidgetAlpha>()->state, executed);
  // Both the alpha and the switch are checked, since a panel could reach zero and stay on, or be
  // switched off halfway through the fade.
  EXPECT_EQ(scene["Caption/Panel"].GetComponent<engine::UIPanel>()->alpha, 0);
  EXPECT_FALSE(scene["Caption/Panel"].activeSelf()) << "faded out completely, so switched off";
  EXPECT_EQ(dawn.GetComponent<WaitForDialogToBeDismissedAction>()->state, executed);
  EXPECT_TRUE(scene.Throughout(1, [&] { return scene[std::string(kMission) + "Hold"].active(); }))
      << "nothing moves the script on from its rest";
}

TEST(WorkshopScenes, TheLandfallSpawnsTheHelicopterMovesItAndCompletesTheLevel) {
  WorkshopLevel level("LevelLandfall.yaml");
  engine::TestScene& scene = level.scene;
  ASSERT_TRUE(level.Up());
  const LevelManager& manager = *scene["LevelSystems/LevelManager"].GetComponent<LevelManager>();
  ASSERT_TRUE(
      scene.Eventually(10, [&] { return scene[std::string(kMission) + "InProgress"].active(); }));
  PlayerVehicle* vehicle = PlayerScript::CurrentPlayerVehicle();
  // Asserted before the pointer is used. The vehicle exists only once the level has brought it in,
  // which is why it is fetched after the wait above.
  ASSERT_NE(vehicle, nullptr);
  EXPECT_EQ(vehicle->vehicleState, VehicleState::InGame) << "the arrival brought it in";
  // The bound is wide because the helicopter is in flight, yet it still tells the two pads apart:
  // the far one at (80, 30, 200) lies about 216 units from here.
  EXPECT_LT(glm::distance(vehicle->object().position(), glm::vec3(0, 40, 0)), 60)
      << "at the start pad";
  EXPECT_NE(manager.levelState, LevelState::Completed);

  ASSERT_TRUE(
      scene.Eventually(2, [&] { return scene[std::string(kMission) + "Relocate"].active(); }));
  scene.RunTicks(2);
  EXPECT_NEAR(glm::distance(vehicle->object().position(), glm::vec3(80, 30, 200)), 0, 0.01f)
      << "put down on the far pad";
  // The position is read again after half a second, because a helicopter that was merely put there
  // and then flew on would pass the first check.
  scene.RunSeconds(0.5f);
  EXPECT_NEAR(glm::distance(vehicle->object().position(), glm::vec3(80, 30, 200)), 0, 0.01f)
      << "and held there";

  ASSERT_TRUE(scene.Eventually(2, [&] { return scene[std::string(kMission) + "Done"].active(); }));
  // Read in the same frame in which the state was first seen active, so the delay cannot have run
  // out yet; the poll after it allows twice that delay.
  EXPECT_NE(manager.levelState, LevelState::Completed) << "not before its half second";
  EXPECT_TRUE(scene.Eventually(1, [&] { return manager.levelState == LevelState::Completed; }));
}

TEST(WorkshopScenes, TheLostAtSeaLevelIsFailedByItsMission) {
  WorkshopLevel level("LevelLostAtSea.yaml");
  engine::TestScene& scene = level.scene;
  ASSERT_TRUE(level.Up());
  const LevelManager& manager = *scene["LevelSystems/LevelManager"].GetComponent<LevelManager>();
  ASSERT_TRUE(scene.Eventually(10, [&] { return scene[std::string(kMission) + "Lost"].active(); }));
  // Checks for the exact running state, so a level that had already ended in some other way is
  // caught here rather than in the poll below.
  EXPECT_EQ(manager.levelState, LevelState::Ingame) << "not before its half second";
  EXPECT_TRUE(scene.Eventually(1, [&] { return manager.levelState == LevelState::Failed; }));
}

TEST(WorkshopScenes, TheLandingLevelOpensThePadLandsOnItAndLightsItUp) {
  WorkshopLevel level("LevelLanding.yaml");
  engine::TestScene& scene = level.scene;
  ASSERT_TRUE(level.Up());
  const auto& pad = *scene["LevelObjects/PlayerSpawnPoint"].GetComponent<PlayerSpawnPoint>();
  ASSERT_TRUE(scene.Eventually(10, [&] { return scene[std::string(kMission) + "Land"].active(); }));
  // The first of the three lights, checked before the landing begins so that the change to amber
  // and then green is a real change.
  EXPECT_TRUE(scene["PadLights/Off"].active());
  EXPECT_FALSE(pad.playerHasLanded);
  // Asserted because the lights and the touchdown below all follow from the landing having begun.
  ASSERT_TRUE(scene.Eventually(1, [&] { return pad.landingInProgress; }))
      << "the pad was opened, so the landing asked for goes ahead";
  EXPECT_TRUE(pad.landingEnabled);
  EXPECT_TRUE(scene.Eventually(0.5f, [&] { return scene["PadLights/Amber"].active(); }));
  // Thirty seconds cover the whole descent. The light and the mission then get half a second each,
  // as they follow the flag and need not change in the same frame.
  ASSERT_TRUE(scene.Eventually(30, [&] { return pad.playerHasLanded; }));
  EXPECT_TRUE(scene.Eventually(0.5f, [&] { return scene["PadLights/Green"].active(); }));
  EXPECT_TRUE(scene.Eventually(0.5f, [&] {
    return scene[std::string(kMission) + "Down"].active();
  })) << "down on the pad: the mission goes on";
}

TEST(WorkshopScenes, TheWellDoneLevelAwardsItsAchievementAfterASuccessfulMission) {
  WorkshopLevel level("LevelWellDone.yaml");
  engine::TestScene& scene = level.scene;
  ASSERT_TRUE(level.Up());
  const auto& award = *scene[std::string(kMission) + "Award"].GetComponent<AchievementObjective>();
  // Read before the mission has run, so that the completed state at the end is known to come from
  // this play.
  EXPECT_EQ(award.state, AchievementObjective::State::NotStarted);
  const auto& beacon =
      *scene["LevelObjects/PadBeacon/Target"].GetComponent<PlayerObjectiveTarget>();
  EXPECT_TRUE(scene.Eventually(5, [&] {
    return beacon.objectiveTargetState == ObjectiveState::InProgress;
  })) << "the helicopter came in at the pad";
  ASSERT_TRUE(scene.Eventually(15, [&] { return scene[std::string(kMission) + "Award"].active(); }))
      << "the mission is evaluated and goes on to the award";
  EXPECT_TRUE(LevelSystems::MissionManager()->CheckSuccess());
  // Needs no further wait: the award is already complete when its state is first seen active, and
  // its progress then reads 100.
  EXPECT_EQ(award.state, AchievementObjective::State::Completed);
  EXPECT_EQ(award.progress, 100);
}

TEST(WorkshopScenes, TheObjectiveGatesStartThePatrolAndCallItOff) {
  TestScene scene(Workshop("ObjectivesGates.yaml"));
  const auto& patrol = *scene["Patrol"].GetComponent<PlayerObjective>();
  const auto& start = *scene["StartGate"].GetComponent<StartObjectiveTrigger>();
  const auto& abort = *scene["AbortGate"].GetComponent<AbortObjectiveTrigger>();
  // A second of sailing without any effect, so the trigger below is known to come from reaching
  // the gate and not from the scene's start.
  scene.RunSeconds(1);
  ASSERT_TRUE(scene.loaded());
  EXPECT_EQ(patrol.state, ObjectiveState::NotStarted) << "not before the boat reaches a gate";
  EXPECT_TRUE(scene["Signal/Red"].active());

  ASSERT_TRUE(scene.Eventually(2, [&] { return patrol.state == ObjectiveState::InProgress; }))
      << "the first gate starts the patrol";
  EXPECT_TRUE(start._triggered);
  EXPECT_FALSE(abort._triggered);
  EXPECT_EQ(patrol.numberOfAttempts, 1);
  // The signal has not changed yet, as it waits for the patrol to last. This and the boat's speed
  // of 20 have to be read before the poll below, which runs time on until the speed is 35.
  EXPECT_TRUE(scene["Signal/Red"].active());
  EXPECT_EQ(scene["PilotBoat"].GetComponent<AIUnit>()->speed, 20);
  EXPECT_TRUE(scene.Eventually(0.7f, [&] { return scene["Signal/Green"].active(); }))
      << "the patrol held for half a second: the signal turns green";
  EXPECT_EQ(scene["PilotBoat"].GetComponent<AIUnit>()->speed, 35) << "and the pilot boat speeds up";

  ASSERT_TRUE(scene.Eventually(3, [&] { return abort._triggered; }));
  // Being called off puts the patrol back to where it began instead of failing it, but the attempt
  // already made stays counted.
  EXPECT_EQ(patrol.state, ObjectiveState::NotStarted) << "called off, and reset for another go";
  EXPECT_EQ(patrol.numberOfAttempts, 1);
  // Ties the abort to how far the boat has come along z.
  EXPECT_GT(scene["Boat"].position().z, 38);
}

}  // namespace
}  // namespace game
