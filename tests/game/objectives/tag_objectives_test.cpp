/*
 * Checks objectives that are met by holding the lock on an object or by flying through rings. For
 * the first kind, Lock sets by hand which TargetingProperties the helicopter's targeting points
 * at, and the tests let time run to just short of the needed hold and then past it. For rings, the
 * tests call the trigger handler of a ring's target directly, then read the mission's count and
 * the lines it hands to InstantiateIngameText.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/core/text/localisation_helper.h"
#include "game/core/text/text_database.h"
#include "game/objectives/kinds/tag_mission.h"
#include "game/objectives/kinds/tag_mission_objective_target.h"
#include "game/objectives/kinds/tag_objective_target.h"
#include "game/objectives/objectives/player_objective.h"
#include "game/player/targeting/player_targeting.h"
#include "game/player/targeting/targeting_properties.h"
#include "game/ui/texts/instantiate_ingame_text.h"

namespace game {

// The helicopter's lock, steered by the test.
class TestLock : public PlayerTargeting {};
REGISTER_COMPONENT(TestLock, engine::Component);

namespace {

using engine::TestScene;

constexpr const char* kPlayer = R"(
    - name: Player
      components: [PlayerScript: {currentVehicle: /Heli}]
    - name: Heli
      components: [TestLock]
)";

// Holds a reference into the scene, so it must not outlive it, and needs kPlayer's Heli to be
// there. On and Off move the lock by plain assignment; the target notices at a later tick.
struct Lock {
  explicit Lock(TestScene& scene) : lock(*scene["Heli"].GetComponent<TestLock>()) {}
  void On(TestScene& scene, std::string_view path) {
    lock.targetProperties = scene[path].GetComponent<TargetingProperties>();
  }
  void Off() { lock.targetProperties = nullptr; }
  TestLock& lock;
};

TEST(TagObjectiveTarget, CompletesOnlyAfterAnUnbrokenHoldOfItsTime) {
  TestScene scene(std::string(kPlayer) + R"(
    - name: Buoy
      components:
        - TargetingProperties
        - TagObjectiveTarget: {completionType: Custom, objectiveCompletionTime: 3}
  )");
  Lock lock(scene);
  auto& tag = *scene["Buoy"].GetComponent<TagObjectiveTarget>();
  tag.InProgress();
  lock.On(scene, "Buoy");
  // 2.9 of the 3 seconds give a progress of about 0.97, short of completion.
  scene.RunSeconds(2.9f);
  EXPECT_TRUE(tag.isBeingTargetted);
  EXPECT_GT(tag.progress, 0.9f);
  lock.Off();
  scene.RunTicks(2);
  EXPECT_FLOAT_EQ(tag.progress, 0);
  EXPECT_EQ(tag.objectiveTargetState, ObjectiveState::InProgress);

  // This hold starts from nothing again: were the first 2.9 seconds kept, the target would
  // complete 0.1 seconds into it. The last 0.2 seconds bring it to 3.1.
  lock.On(scene, "Buoy");
  scene.RunSeconds(2.9f);
  EXPECT_EQ(tag.objectiveTargetState, ObjectiveState::InProgress);
  scene.RunSeconds(0.2f);
  EXPECT_EQ(tag.objectiveTargetState, ObjectiveState::Completed);
}

TEST(TargetLockSendMessage, SwitchesItselfOffAndSendsOnceTheLockIsHeld) {
  TestScene scene(std::string(kPlayer) + R"(
    - name: Next
      components: [PlayerObjective: {settings: {startTrigger: ExternalTrigger}}]
    - name: Crate
      components:
        - TargetingProperties
        - TargetLockSendMessage: {targetLockTime: 1, message: StartObjective, messageTarget: /Next}
  )");
  Lock lock(scene);
  auto& next = *scene["Next"].GetComponent<PlayerObjective>();
  lock.On(scene, "Crate");
  // 0.9 seconds is short of the lock time of 1, and 0.2 more takes it to 1.1. Next serves as the
  // counter for the message.
  scene.RunSeconds(0.9f);
  EXPECT_EQ(next.numberOfCompletions, 0);
  scene.RunSeconds(0.2f);
  EXPECT_EQ(next.numberOfCompletions, 1);  // no targets: a start completes it
  EXPECT_FALSE(scene["Crate"].activeSelf());
}

TEST(TagMission, CountsEachRingOnceAndAnnouncesTheFirstTheRestAndTheLast) {
  engine::ExpectErrorLog("Cant initialize text prefab");
  TestScene scene(R"(
    - name: Course
      components:
        - InstantiateIngameText
        - TagMission: {startedText: Go, updateText: Rings, completedText: Done,
                       objectiveTargets: [R0, R1, R2]}
      children:
        - {name: R0, components: [BoxCollider: {isTrigger: true}, TagMissionObjectiveTarget]}
        - {name: R1, components: [BoxCollider: {isTrigger: true}, TagMissionObjectiveTarget]}
        - {name: R2, components: [BoxCollider: {isTrigger: true}, TagMissionObjectiveTarget]}
  )");
  scene.RunTicks(1);
  auto& course = *scene["Course"].GetComponent<TagMission>();
  auto& texts = *scene["Course"].GetComponent<InstantiateIngameText>();
  auto pass = [&](std::string_view ring) {
    auto& target = *scene[std::string("Course/") + std::string(ring)]
                        .GetComponent<TagMissionObjectiveTarget>();
    // Calls the handler without a physics step. No helicopter is in the scene, so the ring's own
    // collider is passed as the one that entered.
    engine::ComponentAccess::TriggerEnter(target, *target.GetComponent<engine::BoxCollider>());
  };
  using Lines = std::vector<std::string>;
  pass("R1");
  EXPECT_EQ(texts.textToDisplay, (Lines{"Go", "Rings 1 / 3"}));
  // A second pass through R1 must leave the count at 1, or R0 would bring it to 3 and end the
  // course a ring early.
  pass("R1");
  EXPECT_EQ(course.completed, 1);
  pass("R0");
  // The list holds just the newest announcement, not those before it; at the last ring Done takes
  // the place of a count of 3 / 3.
  EXPECT_EQ(texts.textToDisplay, (Lines{"Rings 2 / 3"}));
  pass("R2");
  EXPECT_EQ(texts.textToDisplay, (Lines{"Done"}));
  EXPECT_EQ(course.totalNumber, 3);
}

TEST(TagMission, ShowsTextIdsInThePlayersLanguageAndOtherTextsAsWritten) {
  engine::ExpectErrorLog("Cant initialize text prefab");
  TestScene scene(R"(
    - name: Channel
      components:
        - InstantiateIngameText
        - TagMission: {startedText: TagMission_WreckersBay_Started,
                       updateText: TagMission_WreckersBay_Update, completedText: "All charted",
                       objectiveTargets: [Mouth, Head]}
      children:
        - {name: Mouth, components: [BoxCollider: {isTrigger: true}, TagMissionObjectiveTarget]}
        - {name: Head, components: [BoxCollider: {isTrigger: true}, TagMissionObjectiveTarget]}
  )");
  // The language is stored before the database is loaded and before the first tick, so that it is
  // in place when the texts are looked up.
  LocalisationHelper::SaveToPlayerPrefs(Language::German);
  TextDatabase::LoadDatabase();
  scene.RunTicks(1);
  ASSERT_TRUE(TextDatabase::IsReady());
  auto& texts = *scene["Channel"].GetComponent<InstantiateIngameText>();
  auto pass = [&](const char* line) {
    auto& target = *scene[std::string("Channel/") + line].GetComponent<TagMissionObjectiveTarget>();
    engine::ComponentAccess::TriggerEnter(target, *target.GetComponent<engine::BoxCollider>());
  };
  using Lines = std::vector<std::string>;
  pass("Mouth");
  EXPECT_EQ(texts.textToDisplay,
            (Lines{"Fahrrinne hinter der Einfahrt vermessen", "Rinnenmarken 1 / 2"}));
  pass("Head");
  // This text is no id, so it comes out as written although the language is German.
  EXPECT_EQ(texts.textToDisplay, (Lines{"All charted"}));
}

}  // namespace
}  // namespace game
