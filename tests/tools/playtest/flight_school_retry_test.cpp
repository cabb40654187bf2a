// The flight school asks how to fly on the way in, and a retry of the lesson from the pause menu
// starts past the question with the controls picked the first time, retry after retry; once the
// rings have been flown, a retry starts at the launch, and the lessons from there read as they do
// on a first start.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/enum.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_panel.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/frontend/controls/select_control_scheme_button.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/objectives/objectives/player_objective.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/ui/banner/mission_objective_widget.h"
#include "game/ui/in_game_screen_object.h"
#include "game/ui/results/display_objective_record.h"
#include "game/ui/screen_manager.h"
#include "game/ui/texts/ingame_text.h"
#include "pause_menu_restart.h"
#include "tools/playtest/ace_pilot.h"
#include "tools/playtest/cockpit.h"
#include "tools/playtest/pilot.h"
#include "tools/playtest/playtest_session.h"

namespace playtest {
namespace {

constexpr int kReturn = 13;
constexpr long kReadingTicks = 60;  // a question or a menu is looked at for a second

// Gets through the menus before the level and answers the question of how to fly with the
// button in focus; in the level it touches nothing else.
class AnsweringPilot : public Pilot {
 public:
  void Fly(Cockpit& cockpit) override {
    if (!game::LevelSystems::instance) {
      GetThroughMenus(cockpit);
      return;
    }
    const engine::SceneObject* focus = cockpit.selectedWidget();
    bool asked = false;
    for (const engine::SceneObject* at = focus; at; at = at->parent())
      if (at->name() == "ControlSchemeSelectionPopUp") asked = true;
    if (!asked) {
      since_ = 0;
      return;
    }
    if (++since_ < kReadingTicks) return;
    since_ = 0;
    cockpit.hands().Tap(kReturn);
  }

 private:
  long since_ = 0;
};

constexpr int kRuns = 3;  // the first visit and two retries

struct Seen {
  std::array<int, kRuns> questions{};  // how often the question came up in each run
  std::array<bool, kRuns> replay{};    // each run was started as a replay past the question
  int runsPastTheQuestion = 0;
};

std::string MissionState(engine::World& world) {
  engine::SceneObject* mission = world.Find("MissionManager");
  const auto* machine = mission ? mission->GetComponent<game::GameObjectStateMachine>() : nullptr;
  return machine ? machine->currentStateName() : "";
}

TEST(FlightSchoolRetry, ARetryFromThePauseMenuStartsPastTheQuestionOfHowToFly) {
  PlaytestOptions options;
  options.level = "TUTORIAL";
  options.pilot = "idle";
  options.hands = "keys";
  options.seconds = 200;
  options.dataDir = (engine::DataFolder() / "retry").string();
  PlaytestSession session(options);
  session.UsePilot(std::make_unique<AnsweringPilot>());
  Seen seen;
  int run = 0;
  bool questionBefore = false;
  long pastSince = -1;  // ticks since this run went past the question; -1: not yet
  bool pauseAsked = false;
  session.afterTick = [&](engine::World& world) {
    const bool questionNow = world.FindObjectOfType<game::SelectControlSchemeButton>() != nullptr;
    if (questionNow && !questionBefore) ++seen.questions[run];
    questionBefore = questionNow;
    game::LevelManager* level =
        game::LevelSystems::instance ? game::LevelSystems::LevelManager() : nullptr;
    if (pastSince < 0 && level && MissionState(world) == "ControlsCard") {
      pastSince = 0;
      seen.replay[run] =
          level->IsReplay() && level->ReplayCheckpointIndex() == game::LevelCheckpointIndex::One;
      ++seen.runsPastTheQuestion;
      if (run + 1 == kRuns) world.RequestQuit();
    }
    if (pastSince < 0 || ++pastSince < kReadingTicks || !level) return;
    // A while past the question: pause, and restart from the pause menu once it is up.
    if (!RestartFromThePauseMenu(world, *level, pauseAsked)) return;
    ++run;
    pastSince = -1;
    pauseAsked = false;
  };
  session.Run([](const LevelReport&) {});

  ASSERT_EQ(seen.runsPastTheQuestion, kRuns) << "the lesson did not get past the question";
  EXPECT_EQ(seen.questions[0], 1) << "the first visit asks how to fly";
  EXPECT_FALSE(seen.replay[0]);
  for (int retry = 1; retry < kRuns; ++retry) {
    EXPECT_EQ(seen.questions[retry], 0) << "retry " << retry << " asked again";
    EXPECT_TRUE(seen.replay[retry]) << "retry " << retry << " did not start past the question";
  }
}

}  // namespace
}  // namespace playtest

namespace playtest {
namespace {

std::string RingsState(engine::World& world) {
  engine::SceneObject* rings = world.Find("Rings");
  const auto* objective = rings ? rings->GetComponent<game::PlayerObjective>() : nullptr;
  return objective ? std::string(engine::EnumName(objective->state)) : "";
}

// Once the rings have been flown, a retry of the lesson (from the pause menu here; the result
// screen of a lost lesson retries the same way) starts at the launch, with the course counted
// as flown, and the lesson can be finished from there. The morning's briefing is not given
// again: the instructor only says that the lesson goes on.
TEST(FlightSchoolRetry, ARetryAfterTheRingCourseStartsAtTheLaunchWithTheCourseFlown) {
  PlaytestOptions options;
  options.level = "TUTORIAL";
  options.pilot = "ace";
  options.seconds = 400;
  options.dataDir = (engine::DataFolder() / "retry-launch").string();
  PlaytestSession session(options);
  bool lost = false;  // the lesson given up, from the pause menu
  bool pauseAsked = false;
  bool retried = false;
  bool askedAgain = false;
  bool courseAgain = false;
  bool briefedAgain = false;
  bool toldItGoesOn = false;
  bool ringsDoneAtTheStart = false;
  bool ringLeftInView = false;  // a ring of the course counted as flown still stood out there
  float distanceAtTheStart = -1;
  float launchOffHeading = -1;  // degrees between her heading and the launch, held at the launch
  std::vector<std::string> outcomes;
  session.afterTick = [&](engine::World& world) {
    game::LevelManager* level =
        game::LevelSystems::instance ? game::LevelSystems::LevelManager() : nullptr;
    if (!level) return;
    const std::string state = MissionState(world);
    if (!lost && state == "FollowLead") {
      if (RestartFromThePauseMenu(world, *level, pauseAsked)) lost = true;
      return;
    }
    if (!lost) return;
    if (!retried && level->IsReplay() && !state.empty() && state != "FollowLead") retried = true;
    if (!retried) return;
    if (world.FindObjectOfType<game::SelectControlSchemeButton>()) askedAgain = true;
    if (state == "RingCourse") courseAgain = true;
    // Held at the launch while the controls card is read again: the card stands on the left of
    // the view, and the launch lies ahead of her, clear of it.
    if (state == "BackAtTheLaunch") {
      const engine::SceneObject* launch = world.Find("Launch");
      const game::PlayerVehicle* vehicle = game::PlayerScript::CurrentPlayerVehicle();
      if (launch && vehicle) {
        glm::vec3 ahead = vehicle->object().forward();
        glm::vec3 to = launch->position() - vehicle->object().position();
        ahead.y = to.y = 0;
        if (glm::length(ahead) > 0 && glm::length(to) > 0)
          launchOffHeading = glm::degrees(std::acos(
              std::clamp(glm::dot(glm::normalize(ahead), glm::normalize(to)), -1.0f, 1.0f)));
      }
    }
    for (const game::IngameText* text : world.FindObjectsOfType<game::IngameText>()) {
      const auto* label = text->GetComponent<engine::UILabel>();
      if (!label) continue;
      if (label->text().rfind("Morning, trainee.", 0) == 0) briefedAgain = true;
      if (label->text().rfind("Once more, trainee.", 0) == 0) toldItGoesOn = true;
    }
    if (state == "FollowLead" && distanceAtTheStart < 0) {
      ringsDoneAtTheStart = RingsState(world) == "Completed";
      for (const char* ring : {"Ring1", "Ring2", "Ring3", "Ring4"})
        if (const engine::SceneObject* course = world.Find(ring); course && course->active())
          ringLeftInView = true;
      const engine::SceneObject* launch = world.Find("Launch");
      const game::PlayerVehicle* vehicle = game::PlayerScript::CurrentPlayerVehicle();
      if (launch && vehicle)
        distanceAtTheStart = glm::distance(launch->position(), vehicle->object().position());
    }
  };
  session.Run([&](const LevelReport& report) { outcomes.push_back(report.outcome); });

  ASSERT_TRUE(lost) << "the follow lesson never began, or was never given up";
  ASSERT_TRUE(retried) << "the lost lesson was never retried";
  EXPECT_FALSE(askedAgain) << "the retry asked how to fly again";
  EXPECT_FALSE(courseAgain) << "the retry had the ring course flown again";
  EXPECT_FALSE(briefedAgain) << "the retry gave the morning's briefing again";
  EXPECT_TRUE(toldItGoesOn) << "the retry did not say that the lesson goes on";
  EXPECT_TRUE(ringsDoneAtTheStart) << "the retry's follow lesson began without the course flown";
  EXPECT_FALSE(ringLeftInView) << "a ring of the course flown before was still out on the bay";
  EXPECT_GE(distanceAtTheStart, 0) << "the retry never reached the follow lesson";
  EXPECT_LT(distanceAtTheStart, 600) << "the retry put the helicopter far from the launch";
  EXPECT_GE(launchOffHeading, 0) << "the retry never held her at the launch";
  EXPECT_LT(launchOffHeading, 10)
      << "held at the launch, she looked away from it, where the card is";
  ASSERT_FALSE(outcomes.empty());
  EXPECT_EQ(outcomes.back(), "completed") << "the lesson was not finished from the launch";
}

}  // namespace
}  // namespace playtest

namespace playtest {
namespace {

// The pointer where a click on the failed screen's or the pause menu's lower left buttons leaves
// it.
constexpr glm::vec2 kLowLeft{0.2f, 0.15f};
constexpr int kConfirmEvery = 45;  // ticks between presses of the confirm key

// Flies as the ace does until the follow lesson; after the retry, keeps the pointer low on the
// left where the menu had it, nudging it there now and then as a restless player does, until the
// helicopter is handed over, then leaves it be; it only confirms what asks for it, as a player
// reading a card.
class LeftLowByTheMenu : public AcePilot {
 public:
  bool retried = false;
  bool handedOver = false;

  void Fly(Cockpit& cockpit) override {
    if (!retried) {
      AcePilot::Fly(cockpit);
      return;
    }
    if (!handedOver) cockpit.hands().MouseAt(cockpit.ticks() % 2 ? kLowLeft : kLowLeft + 0.01f);
    if (!cockpit.inLevelPlay()) {
      GetThroughMenus(cockpit);
      return;
    }
    grip().BeginPicture(cockpit.hands(), cockpit.ticks());
    if (cockpit.ticks() % kConfirmEvery == 0) grip().Submit(cockpit.hands(), cockpit.ticks());
  }
};

// Degrees between two headings over the sea: a lift-off's pitch is no turn.
float Degrees(glm::vec3 a, glm::vec3 b) {
  a.y = b.y = 0;
  return glm::degrees(
      std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

// A retry at the launch shows the card of the controls again before the helicopter is the
// player's, and the pointer that the menu left low on the left steers nothing: not while she
// lifts off and is put at the launch, nor once she is handed over.
TEST(FlightSchoolRetry,
     ARetryAtTheLaunchShowsTheControlsAgainAndIgnoresWhereTheMenuLeftThePointer) {
  PlaytestOptions options;
  options.level = "TUTORIAL";
  options.pilot = "idle";
  options.seconds = 300;
  options.dataDir = (engine::DataFolder() / "retry-pointer").string();
  PlaytestSession session(options);
  auto pilot = std::make_unique<LeftLowByTheMenu>();
  LeftLowByTheMenu& hands = *pilot;
  session.UsePilot(std::move(pilot));
  bool pauseAsked = false;
  bool cardAgain = false;
  glm::vec3 liftOffNose{0};
  glm::vec3 placedNose{0};
  bool liftedOff = false;
  bool placed = false;
  float turnedBeforeHandOver = 0;
  long sinceHandOver = -1;
  glm::vec3 handOverNose{0};
  float turnedAfterHandOver = 0;
  session.afterTick = [&](engine::World& world) {
    game::LevelManager* level =
        game::LevelSystems::instance ? game::LevelSystems::LevelManager() : nullptr;
    if (!level) return;
    const std::string state = MissionState(world);
    if (!hands.retried) {
      if (state != "FollowLead") return;
      if (RestartFromThePauseMenu(world, *level, pauseAsked)) hands.retried = true;
      return;
    }
    const game::PlayerVehicle* vehicle = game::PlayerScript::CurrentPlayerVehicle();
    if (!vehicle || !level->IsReplay()) return;
    const glm::vec3 nose = vehicle->object().forward();
    if (world.Find("CardAgain")) cardAgain = true;
    if (!liftedOff && state == "Spawn") {
      liftedOff = true;
      liftOffNose = nose;
    }
    if (liftedOff && state != "BackAtTheLaunch" && sinceHandOver < 0)
      turnedBeforeHandOver = std::max(turnedBeforeHandOver, Degrees(liftOffNose, nose));
    // Put at the launch, with a heading of its own: from there it holds that heading until
    // handed over.
    if (state == "BackAtTheLaunch" && world.Find("CardAgain")) {
      if (!placed) {
        placed = true;
        placedNose = nose;
      }
      turnedBeforeHandOver = std::max(turnedBeforeHandOver, Degrees(placedNose, nose));
    }
    if (sinceHandOver < 0 && world.Find("HandOverAgain")) {
      sinceHandOver = 0;
      hands.handedOver = true;
      handOverNose = nose;
    }
    if (sinceHandOver < 0) return;
    turnedAfterHandOver = std::max(turnedAfterHandOver, Degrees(handOverNose, nose));
    if (++sinceHandOver == 60) world.RequestQuit();
  };
  session.Run([](const LevelReport&) {});

  ASSERT_TRUE(hands.retried) << "the follow lesson never began, or was never retried";
  ASSERT_TRUE(liftedOff) << "the retry never lifted off";
  EXPECT_TRUE(cardAgain) << "the retry handed the helicopter over without the card of the controls";
  ASSERT_TRUE(placed) << "the retry never put the helicopter at the launch";
  EXPECT_LT(turnedBeforeHandOver, 0.5f) << "the pointer turned the helicopter before the hand-over";
  ASSERT_EQ(sinceHandOver, 60) << "the retry never handed the helicopter over";
  EXPECT_LT(turnedAfterHandOver, 1.0f)
      << "the helicopter swung towards the pointer at the hand-over";
}

}  // namespace
}  // namespace playtest

namespace playtest {
namespace {

// Flies as the ace does, except that it lets go of the controls while told to; it plays on
// through the menus after the first line, as a player does who tries again.
class LosingThenWinningPilot : public Pilot {
 public:
  LosingThenWinningPilot() : ace_(Pilot::Make("ace", FlightHands::Device::KeysAndMouse)) {}
  void Fly(Cockpit& cockpit) override {
    if (!handsOff) ace_->Fly(cockpit);
  }
  bool endsTheRun() const override { return true; }
  bool done() const override { return lines >= 2; }

  bool handsOff = false;
  int lines = 0;

 private:
  std::unique_ptr<Pilot> ace_;
};

// What the banner says while it can be read.
std::string BannerLine() {
  const game::ScreenManager* screens = game::ScreenManager::instance.TryGet();
  const game::InGameScreenObject* hud = screens ? screens->ingameScreen.TryGet() : nullptr;
  const game::MissionObjectiveWidget* banner = hud ? hud->missionObjectiveWidget.TryGet() : nullptr;
  const auto* panel = banner ? banner->object().GetComponent<engine::UIPanel>() : nullptr;
  const engine::UILabel* line = banner ? banner->textLabel.TryGet() : nullptr;
  if (!panel || !line || !banner->object().active() || panel->alpha < 0.5f) return "";
  return line->text();
}

// The follow lesson lost by falling behind, as a newcomer loses it, and tried again from the
// failed screen: the retry starts at the launch with the ring course counted, the banner says
// each lesson as it does on a first start, and the result reads the course flown.
TEST(FlightSchoolRetry, AfterTryingAgainTheBannerSaysEachLessonAndTheResultCountsTheCourse) {
  PlaytestOptions options;
  options.level = "TUTORIAL";
  options.pilot = "ace";
  options.seconds = 400;
  options.dataDir = (engine::DataFolder() / "retry-failed").string();
  PlaytestSession session(options);
  auto owned = std::make_unique<LosingThenWinningPilot>();
  LosingThenWinningPilot& pilot = *owned;
  session.UsePilot(std::move(owned));
  bool retriedAtTheLaunch = false;
  std::map<std::string, std::set<std::string>> bannerByState;  // after the retry
  std::map<std::string, std::string> rows;                     // the result's ratings by objective
  std::map<std::string, bool> failColour;
  std::vector<std::string> outcomes;
  session.afterTick = [&](engine::World& world) {
    game::LevelManager* level =
        game::LevelSystems::instance ? game::LevelSystems::LevelManager() : nullptr;
    const std::string state = level ? MissionState(world) : "";
    if (outcomes.empty()) {
      pilot.handsOff = state == "FollowLead";
      return;
    }
    pilot.handsOff = false;
    if (level && level->IsReplay() &&
        level->ReplayCheckpointIndex() == game::LevelCheckpointIndex::Two)
      retriedAtTheLaunch = true;
    if (const std::string line = BannerLine(); !line.empty() && !state.empty())
      bannerByState[state].insert(line);
    for (const game::DisplayObjectiveRecord* row :
         world.FindObjectsOfType<game::DisplayObjectiveRecord>()) {
      const engine::SceneObject* rating = row->object().FindChild("ScoreRatingLabel");
      const auto* label = rating ? rating->GetComponent<engine::UILabel>() : nullptr;
      if (!label || row->playerObjectiveRecord.name.empty() || label->text().empty()) continue;
      rows[row->playerObjectiveRecord.name] = label->text();
      failColour[row->playerObjectiveRecord.name] = label->color == row->failColour;
    }
  };
  session.Run([&](const LevelReport& report) {
    outcomes.push_back(report.outcome);
    ++pilot.lines;
  });

  ASSERT_EQ(outcomes, (std::vector<std::string>{"failed", "completed"}));
  EXPECT_TRUE(retriedAtTheLaunch) << "the retry did not start at the launch";
  for (const auto& [state, line] : std::vector<std::pair<std::string, std::string>>{
           {"FollowLead", "Follow the launch round the point"},
           {"Tagging", "Hold the lock on the marker float"}})
    EXPECT_EQ(bannerByState[state].count(line), 1u)
        << "after the retry the banner never said '" << line << "' in " << state;
  ASSERT_TRUE(rows.count("Fly through the rings")) << "no result row for the ring course";
  EXPECT_EQ(rows["Fly through the rings"], "100%");
  EXPECT_FALSE(failColour["Fly through the rings"]);
  EXPECT_EQ(rows["Follow the launch round the point"], "Completed");
}

}  // namespace
}  // namespace playtest
