// The HUD's boarding alarms, as the game's interface makes them: one plate shows at a time.
#include "game/ui/hud/hud_alarm_plate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "engine/animation/tween_alpha.h"
#include "engine/scene/time.h"
#include "engine/storage/data_folder.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/game_content.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/widget.h"
#include "game/core/systems/game_systems.h"
#include "game/enemies/targets/boarding_objective_target.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/objectives/kinds/stop_boarding_objective_target.h"
#include "game/ui/gui_element_factory.h"
#include "game/ui/gui_system.h"
#include "game/ui/in_game_screen_object.h"
#include "game/ui/labels/assign_text_database_text_to_label.h"
#include "game/ui/screen_manager.h"

namespace game {
namespace {

using engine::SceneObject;

// The pause menu in the HUD's place for a while, as the level pauses: the in-game screen goes
// from the screen, and no game time passes.
void PauseTheHudFor(engine::TestScene& scene, float realSeconds) {
  SceneObject& hud = ScreenManager::instance->ingameScreen->object();
  engine::Time::SetTimeScale(0);
  hud.SetActive(false);
  scene.RunSeconds(realSeconds);
  hud.SetActive(true);
  engine::Time::SetTimeScale(1);
  scene.RunTicks(1);
}

class HudAlarmPlateTest : public ::testing::Test {
 protected:
  HudAlarmPlateTest() {
    engine::SetContentFolder(engine::GameContentFolder());
    scene.RunSeconds(1);
    GameSystems::isReady = true;  // as in play, where the HUD's elements find their screen
    // The HUD's score has no scoring system to read without the main scene.
    engine::ExpectErrorLog(
        "Score Credit Counter is trying to access the currentLevelScore reocrd but it's null");
    EXPECT_TRUE(ScreenManager::instance->ChangeScreen(ScreenManager::ScreenTypes::Ingame, false));
    scene.RunSeconds(1);
  }
  engine::Ref<SceneObject> Show(const char* plate) {
    SceneObject* made = GUISystem::GUIElementFactory()->CreatePooled(
        *scene.library().LoadTemplate(std::string("Prefabs/GUI/Hud/") + plate));
    scene.RunTicks(1);
    return engine::Ref<SceneObject>(made);
  }
  static bool Showing(const engine::Ref<SceneObject>& plate) {
    return plate && plate->active() && HudAlarmPlate::showing &&
           &HudAlarmPlate::showing->object() == plate.Peek();
  }

  engine::TestScene scene{
      "{name: GameSystems, children: [{name: GUI, template: Prefabs/Systems/GUISystem}]}"};
};

TEST_F(HudAlarmPlateTest, EachNewAlarmTakesTheOnesPlaceThatIsStillUp) {
  engine::Ref<SceneObject> alongside = Show("BoardingAlarm");
  ASSERT_TRUE(Showing(alongside));
  scene.RunSeconds(5.5f);  // fading out, not yet gone

  engine::Ref<SceneObject> lastCall = Show("BoardingLastCall");
  EXPECT_TRUE(Showing(lastCall));
  EXPECT_FALSE(alongside && alongside->active()) << "the faded alarm still shows under the new";

  engine::Ref<SceneObject> second = Show("BoardingAlarm");
  EXPECT_TRUE(Showing(second));
  EXPECT_FALSE(lastCall && lastCall->active());
}

TEST_F(HudAlarmPlateTest, APlateGoneAtTheEndOfItsTimeLeavesNoneShowing) {
  engine::Ref<SceneObject> alongside = Show("BoardingAlarm");
  scene.RunSeconds(6.5f);
  EXPECT_FALSE(alongside && alongside->active());
  EXPECT_FALSE(HudAlarmPlate::showing);

  // Out of the pool again, it is the one showing.
  engine::Ref<SceneObject> again = Show("BoardingAlarm");
  EXPECT_TRUE(Showing(again));
}

// A pause while the plate fades: back on screen it fades on from where it stood, and goes at the
// end of its time rather than popping up afresh.
TEST_F(HudAlarmPlateTest, APlateBackFromAPauseCarriesOnFading) {
  engine::Ref<SceneObject> alongside = Show("BoardingAlarm");
  scene.RunSeconds(5.6f);
  const auto* fade = alongside->GetComponent<engine::TweenAlpha>();
  ASSERT_TRUE(fade);
  const float fadedBefore = fade->factor();
  ASSERT_GT(fadedBefore, 0.f);

  PauseTheHudFor(scene, 2);
  ASSERT_TRUE(Showing(alongside));
  EXPECT_GE(fade->factor(), fadedBefore) << "the fade began again";
  EXPECT_NEAR(alongside->localScale().x, 1.f, 0.01f) << "the plate popped up again";

  scene.RunSeconds(0.6f);
  EXPECT_FALSE(alongside && alongside->active());
}

// A ring checked off just before a pause: back from the pause, the tick does not pop up again,
// and fades out within its own time rather than vanishing unfaded when its time is up.
TEST_F(HudAlarmPlateTest, ACheckedOffMarkBackFromAPauseCarriesOnWhereItStood) {
  engine::Ref<SceneObject> mark = Show("CheckedOff");
  scene.RunSeconds(1.0f);  // popped in, not yet fading
  ASSERT_TRUE(mark && mark->active());
  ASSERT_NEAR(mark->localScale().x, 1.f, 0.01f);

  PauseTheHudFor(scene, 2);
  ASSERT_TRUE(mark && mark->active());
  EXPECT_NEAR(mark->localScale().x, 1.f, 0.01f) << "the tick popped up again";

  const auto* fade = mark->GetComponent<engine::TweenAlpha>();
  ASSERT_TRUE(fade);
  scene.RunSeconds(0.65f);  // 1.65 s of its 1.8: the fade (1.2 s to 1.7 s) nearly done
  ASSERT_TRUE(mark && mark->active());
  EXPECT_GT(fade->factor(), 0.8f) << "the mark would vanish before it had faded";
  scene.RunSeconds(0.3f);
  EXPECT_FALSE(mark && mark->active()) << "outstayed its time";

  // Out of the pool again, it is a new showing that pops up afresh.
  engine::Ref<SceneObject> again = Show("CheckedOff");
  EXPECT_GT(again->localScale().x, 1.2f);
}

// A mark its pool takes back while the HUD is hidden (a level ending during a pause) is done with:
// its next use pops up afresh and keeps its whole time, rather than resuming the old showing.
TEST_F(HudAlarmPlateTest, AMarkTakenBackDuringAPauseShowsAfreshOnItsNextUse) {
  engine::Ref<SceneObject> mark = Show("CheckedOff");
  scene.RunSeconds(1.0f);
  ASSERT_TRUE(mark && mark->active());

  SceneObject& hud = ScreenManager::instance->ingameScreen->object();
  engine::Time::SetTimeScale(0);
  hud.SetActive(false);
  scene.RunSeconds(1);
  GUISystem::GUIElementFactory()->DestroyPooled(mark.Peek());
  scene.RunSeconds(1);
  hud.SetActive(true);
  engine::Time::SetTimeScale(1);
  scene.RunTicks(1);

  engine::Ref<SceneObject> again = Show("CheckedOff");
  ASSERT_TRUE(again && again->active());
  EXPECT_EQ(again.Peek(), mark.Peek()) << "the pool made another";
  EXPECT_GT(again->localScale().x, 1.2f) << "the new showing did not pop up";
  scene.RunSeconds(1.5f);
  EXPECT_TRUE(again && again->active()) << "the new showing ended with the old one's time";
}

// An achievement earned while an alarm is up: its pop-up stands apart from the alarm's plate, to
// the right of the sights in the middle and above them.
TEST_F(HudAlarmPlateTest, AnAchievementsPopUpStandsClearOfTheAlarmAndOfTheMiddle) {
  engine::Ref<SceneObject> alarm = Show("BoardingAlarm");
  engine::Ref<SceneObject> popUp = Show("AchievementPopUp");
  scene.RunSeconds(0.5f);
  ASSERT_TRUE(alarm && popUp);
  auto box = [](SceneObject& object) {
    const auto corners = object.GetComponent<engine::Widget>()->worldCorners();
    return std::pair{glm::vec2(corners[0]), glm::vec2(corners[2])};  // bottom left, top right
  };
  const auto [alarmLow, alarmHigh] = box(*alarm->FindChild("Plate"));
  const auto [popLow, popHigh] = box(*popUp->FindChild("Plate"));
  const bool apart = popLow.x >= alarmHigh.x || popHigh.x <= alarmLow.x ||
                     popLow.y >= alarmHigh.y || popHigh.y <= alarmLow.y;
  EXPECT_TRUE(apart) << "alarm " << alarmLow.x << "," << alarmLow.y << " to " << alarmHigh.x << ","
                     << alarmHigh.y << "; pop-up " << popLow.x << "," << popLow.y << " to "
                     << popHigh.x << "," << popHigh.y;
  const glm::vec2 middle = (alarmLow + alarmHigh) * 0.5f;
  EXPECT_GT(popLow.x, middle.x) << "right of the middle";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

using engine::SceneObject;

// Two ships, each with the guard that puts up the alarms of a crew at her rails, and the HUD.
class ShipAlarmsTest : public ::testing::Test {
 protected:
  ShipAlarmsTest() {
    engine::SetContentFolder(engine::GameContentFolder());
    scene.RunSeconds(1);
    GameSystems::isReady = true;
    engine::ExpectErrorLog(
        "Score Credit Counter is trying to access the currentLevelScore reocrd but it's null");
    EXPECT_TRUE(ScreenManager::instance->ChangeScreen(ScreenManager::ScreenTypes::Ingame, false));
    scene.RunSeconds(1);
    LevelSystems::MissionManager()->state = MissionManager::State::InProgress;
  }
  BoardingObjectiveTarget& Boarding(const char* ship) {
    return *scene[ship].GetComponent<BoardingObjectiveTarget>();
  }
  // The plate on screen, by its template's text; "" when none shows.
  static std::string Showing() {
    const HudAlarmPlate* plate = HudAlarmPlate::showing.TryGet();
    if (!plate || !plate->object().active()) return "";
    const SceneObject* text = plate->object().FindChild("Text");
    const auto* field = text ? text->GetComponent<AssignTextDatabaseTextToLabel>() : nullptr;
    return field ? field->fieldID : "?";
  }
  // The pause menu in the HUD's place for a while, as the level pauses.
  void PauseFor(float realSeconds) { PauseTheHudFor(scene, realSeconds); }

  engine::TestScene scene{R"(
    - {name: GameSystems, children: [{name: GUI, template: Prefabs/Systems/GUISystem}]}
    - {name: LevelSystems, components: [LevelSystems]}
    - {name: MissionManager, components: [MissionManager]}
    - {name: LevelObjects, components: [LevelObjectsHierarchy]}
    - {name: North, components: [BoardingObjectiveTarget: {objectiveCompletionTime: 60}]}
    - {name: South, components: [BoardingObjectiveTarget: {objectiveCompletionTime: 60}]}
    - name: NorthGuard
      components:
        - StopBoardingObjectiveTarget:
            aiBoardingObjectiveTarget: /North
            criticalThreshold: 20
            completionType: Custom
            canBeCompletedMultipleTimes: true
            onStartNotificationTextPrefab: {template: Prefabs/GUI/Hud/BoardingAlarm}
            onCriticalNotificationPrefab: {template: Prefabs/GUI/Hud/BoardingLastCall}
    - name: SouthGuard
      components:
        - StopBoardingObjectiveTarget:
            aiBoardingObjectiveTarget: /South
            completionType: Custom
            canBeCompletedMultipleTimes: true
            onStartNotificationTextPrefab: {template: Prefabs/GUI/Hud/BoardingAlarm}
  )"};
};

TEST_F(ShipAlarmsTest, AShipsAlarmsGoTheMomentNoCrewIsAtHerRailsAndLeaveAnotherShipsAlone) {
  AIObjectiveTarget::OnAIObjectiveInProgress.Raise(&Boarding("North"));
  scene.RunSeconds(1);
  ASSERT_EQ(Showing(), "Hud_Boarding_Alongside");
  AIObjectiveTarget::OnAIObjectiveAborted.Raise(&Boarding("North"));  // her last skiff sunk
  scene.RunTicks(1);
  EXPECT_EQ(Showing(), "") << "the alarm outstayed the skiff";

  // The last call goes the same way, and so does the alarm of a crew that got aboard.
  AIObjectiveTarget::OnAIObjectiveInProgress.Raise(&Boarding("North"));
  Boarding("North").currentTime = 10;
  scene.RunSeconds(1);
  ASSERT_EQ(Showing(), "Hud_Boarding_LastCall");
  AIObjectiveTarget::OnAIObjectiveAborted.Raise(&Boarding("North"));
  scene.RunTicks(1);
  EXPECT_EQ(Showing(), "");

  // North's alarm has had its time and its plate is back in the pool, from which South's
  // alarm may come: North's skiff sunk later does not take South's alarm down.
  Boarding("North").currentTime = 60;
  AIObjectiveTarget::OnAIObjectiveInProgress.Raise(&Boarding("North"));
  scene.RunSeconds(7);
  ASSERT_EQ(Showing(), "");
  AIObjectiveTarget::OnAIObjectiveInProgress.Raise(&Boarding("South"));
  scene.RunSeconds(1);
  ASSERT_EQ(Showing(), "Hud_Boarding_Alongside");
  AIObjectiveTarget::OnAIObjectiveAborted.Raise(&Boarding("North"));
  scene.RunTicks(1);
  EXPECT_EQ(Showing(), "Hud_Boarding_Alongside") << "North's sinking took South's alarm down";
  AIObjectiveTarget::OnAIObjectiveComplete.Raise(&Boarding("South"));  // boarded
  scene.RunTicks(1);
  EXPECT_EQ(Showing(), "");
}

// A player who pauses often: the HUD goes from the screen and comes back, and the alarm is the
// same showing, with the time it had left.
TEST_F(ShipAlarmsTest, AnAlarmKeepsItsTimeAcrossPausesAndStillGoesWhenHerSkiffIsSunk) {
  AIObjectiveTarget::OnAIObjectiveInProgress.Raise(&Boarding("North"));
  scene.RunSeconds(1);
  ASSERT_EQ(Showing(), "Hud_Boarding_Alongside");
  PauseFor(1);
  EXPECT_EQ(Showing(), "Hud_Boarding_Alongside") << "back after the pause";
  AIObjectiveTarget::OnAIObjectiveAborted.Raise(&Boarding("North"));  // sunk after the pause
  scene.RunTicks(1);
  EXPECT_EQ(Showing(), "") << "the alarm outstayed a skiff sunk after a pause";

  // Paused every two seconds of play, the alarm still has only its own time on screen.
  AIObjectiveTarget::OnAIObjectiveInProgress.Raise(&Boarding("South"));
  scene.RunTicks(1);
  ASSERT_EQ(Showing(), "Hud_Boarding_Alongside");
  for (int i = 0; i < 4; ++i) {
    scene.RunSeconds(2);
    PauseFor(0.7f);
  }
  EXPECT_EQ(Showing(), "") << "each pause gave the alarm its whole time again";

  // Her skiff sunk while the HUD is off the screen (the game running on): the alarm does not
  // come back with the HUD.
  AIObjectiveTarget::OnAIObjectiveInProgress.Raise(&Boarding("North"));
  scene.RunSeconds(1);
  ASSERT_EQ(Showing(), "Hud_Boarding_Alongside");
  SceneObject& hud = ScreenManager::instance->ingameScreen->object();
  hud.SetActive(false);
  AIObjectiveTarget::OnAIObjectiveAborted.Raise(&Boarding("North"));
  scene.RunTicks(1);
  hud.SetActive(true);
  scene.RunTicks(1);
  EXPECT_EQ(Showing(), "") << "the alarm of a skiff sunk behind the HUD's back came back";
}

}  // namespace
}  // namespace game
