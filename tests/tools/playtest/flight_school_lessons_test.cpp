// The flight school's lessons after the ring course as a trainee flies them one after the other:
// each ends with a word on the HUD or over the radio, and the next one's first target is then in
// front of the nose, not far off, and marked on the screen at once. The ace flies the
// lessons, heading for each target in turn, as a trainee who does what the last lesson asked.

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/widgets/ui_label.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/objectives/objectives/player_objective.h"
#include "game/player/player_script.h"
#include "game/player/targeting/player_targeting.h"
#include "game/player/targeting/targeting_properties.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/ui/indicators/indicator_placement.h"
#include "game/ui/texts/ingame_text.h"
#include "tools/playtest/ace_pilot.h"
#include "tools/playtest/cockpit.h"
#include "tools/playtest/playtest_session.h"

namespace playtest {
namespace {

std::string TutorialState() {
  if (!game::LevelSystems::instance || !game::LevelSystems::MissionManager()) return "";
  const auto* machine =
      game::LevelSystems::MissionManager()->object().GetComponent<game::GameObjectStateMachine>();
  return machine ? machine->currentStateName() : "";
}

// The lesson that a state begins, and the first target it asks for.
struct Lesson {
  const char* state;
  const char* target;
};
const std::vector<Lesson> kLessons = {
    {"CheckIn", "HarbourMark"}, {"Tagging", "MarkerFloat"}, {"Targets", "BalloonNear"}};

// Seconds after a lesson begins by which its target's marker must stand on the screen.
constexpr long kMarkedWithinTicks = 30;
// Degrees off the nose, sideways, within which a target is in front of a trainee at 4:3 too.
constexpr float kAhead = 34;
// Units: the ace locks from as far as the lock reaches, and so meets the next target from a
// little farther than a trainee would.
constexpr float kNear = 800;

struct AtTheStart {
  float offTheNose = -1;
  float distance = -1;
  bool markedOnScreen = false;
};

bool MarkedOnScreen(engine::World& world, const engine::SceneObject& target) {
  for (const game::IndicatorPlacement* marker :
       world.FindObjectsOfType<game::IndicatorPlacement>()) {
    const engine::SceneObject* at = marker->pointAtGameObject();
    if (!marker->object().active() || (at != &target && (!at || at->parent() != &target))) continue;
    if (marker->displayState == game::IndicatorPlacement::State::OnScreenVisible) return true;
  }
  return false;
}

TEST(FlightSchoolLessons, EachEndsWithAWordAndTheNextTargetIsAheadAndMarkedAtOnce) {
  PlaytestOptions options;
  options.level = "TUTORIAL";
  options.pilot = "ace";
  options.seconds = 300;
  options.dataDir = (engine::DataFolder() / "lessons").string();
  PlaytestSession session(options);
  std::map<std::string, AtTheStart> seen;
  std::string lesson;
  long lessonTicks = 0;
  int lessonsDone = 0;  // "LESSON DONE" shown, counted as it comes up
  bool doneShown = false;
  session.afterTick = [&](engine::World& world) {
    const engine::SceneObject* word = world.Find("LessonDone");
    const auto* label = word ? word->GetComponentInChildren<engine::UILabel>() : nullptr;
    const bool shown = label && label->text() == "LESSON DONE";
    if (shown && !doneShown) ++lessonsDone;
    doneShown = shown;

    const std::string state = TutorialState();
    game::PlayerVehicle* vehicle = game::PlayerScript::CurrentPlayerVehicle();
    if (!vehicle) return;
    for (const Lesson& each : kLessons) {
      if (state != each.state) continue;
      const engine::SceneObject* target = world.Find(each.target);
      if (!target) continue;
      AtTheStart& start = seen[each.state];
      if (lesson != each.state) {
        lesson = each.state;
        lessonTicks = 0;
        glm::vec3 to = target->position() - vehicle->object().position();
        to.y = 0;
        glm::vec3 nose = vehicle->object().forward();
        nose.y = 0;
        start.distance = glm::length(to);
        start.offTheNose =
            glm::degrees(std::acos(glm::dot(glm::normalize(to), glm::normalize(nose))));
      }
      if (++lessonTicks <= kMarkedWithinTicks && MarkedOnScreen(world, *target))
        start.markedOnScreen = true;
    }
    if (state == "Landing") world.RequestQuit();
  };
  session.Run([](const LevelReport&) {});

  for (const Lesson& each : kLessons) {
    SCOPED_TRACE(each.state);
    ASSERT_TRUE(seen.count(each.state)) << "the lesson never began";
    const AtTheStart& start = seen[each.state];
    EXPECT_LT(start.offTheNose, kAhead) << each.target << " was off the nose as its lesson began";
    EXPECT_LT(start.distance, kNear) << each.target << " was far off";
    EXPECT_TRUE(start.markedOnScreen) << each.target << " was not marked on the screen at once";
  }
  // The follow lesson and the tagging end with the word; the check-in is answered over the
  // radio, and the range by the call home.
  EXPECT_EQ(lessonsDone, 2);
}

// Nothing can be locked before the lesson that teaches the lock, the check-in at the harbour
// mark: not during the ring course, nor at the buoys of the follow lesson, which the launch only
// stops beside. The ace flies, pointing its nose wherever the lessons take it.
TEST(FlightSchoolLessons, NothingCanBeLockedBeforeTheLessonOfTheLock) {
  PlaytestOptions options;
  options.level = "TUTORIAL";
  options.pilot = "ace";
  options.seconds = 300;
  options.dataDir = (engine::DataFolder() / "locks").string();
  PlaytestSession session(options);
  std::set<std::string> lockable;
  bool locked = false;
  bool reachedTheLesson = false;
  session.afterTick = [&](engine::World& world) {
    const std::string state = TutorialState();
    if (state == "CheckIn") {
      reachedTheLesson = true;
      world.RequestQuit();
    }
    if (state.empty() || reachedTheLesson) return;
    for (const game::TargetingProperties* target :
         world.FindObjectsOfType<game::TargetingProperties>())
      if (target->targetIsActive) lockable.insert(target->object().name());
    for (const game::PlayerTargeting* targeting : world.FindObjectsOfType<game::PlayerTargeting>())
      if (targeting->targetLock) locked = true;
  };
  session.Run([](const LevelReport&) {});

  ASSERT_TRUE(reachedTheLesson);
  EXPECT_EQ(lockable, std::set<std::string>{});
  EXPECT_FALSE(locked);
}

// The ring course's hints (how to turn tighter, how to stop circling a ring) are for the course
// alone: one still to come when the last ring is flown is never shown over the later lessons,
// and one on the screen then goes in the time a text takes to fade. The trainee dawdles at the
// start of the course, held on the way to the first ring for a while, and so flies the last ring
// between the two hints' times.
constexpr long kDawdleTicks = 12 * 60;
constexpr long kFadeTicks = 2 * 60;

TEST(FlightSchoolLessons, TheRingCoursesHintsGoWithTheCourse) {
  PlaytestOptions options;
  options.level = "TUTORIAL";
  options.pilot = "ace";
  options.seconds = 300;
  options.dataDir = (engine::DataFolder() / "hints").string();
  PlaytestSession session(options);
  bool flown = false;
  std::vector<std::string> staleHints;
  long courseTicks = 0;
  long sinceFlown = 0;
  glm::vec3 heldAt{0};
  session.afterTick = [&](engine::World& world) {
    game::PlayerVehicle* vehicle = game::PlayerScript::CurrentPlayerVehicle();
    if (TutorialState() == "RingCourse") ++courseTicks;
    if (vehicle && TutorialState() == "RingCourse" && courseTicks <= kDawdleTicks) {
      if (courseTicks == 1) heldAt = vehicle->object().position();
      vehicle->object().SetPosition(heldAt);
    }
    const engine::SceneObject* rings = world.Find("Rings");
    const auto* course = rings ? rings->GetComponent<game::PlayerObjective>() : nullptr;
    if (course && course->state == game::ObjectiveState::Completed) flown = true;
    if (!flown || ++sinceFlown <= kFadeTicks) return;
    for (const game::IngameText* text : world.FindObjectsOfType<game::IngameText>()) {
      const auto* label = text->GetComponent<engine::UILabel>();
      if (!label) continue;
      const std::string& line = label->text();
      const bool ringHint =
          line.rfind("The slower you fly", 0) == 0 || line.rfind("Going round a ring?", 0) == 0;
      if (ringHint && (staleHints.empty() || staleHints.back() != line)) staleHints.push_back(line);
    }
    if (TutorialState() == "Landing") world.RequestQuit();
  };
  session.Run([](const LevelReport&) {});

  ASSERT_TRUE(flown) << "the ring course was never flown";
  EXPECT_TRUE(staleHints.empty()) << "shown after the course: " << staleHints.front();
}

// Flies as the ace does until called home, then lets go of everything.
class HandsOffHome : public AcePilot {
 public:
  bool letGo = false;

  void Fly(Cockpit& cockpit) override {
    if (!letGo) {
      AcePilot::Fly(cockpit);
      return;
    }
    grip().Release(cockpit.hands());
  }
};

constexpr long kSettleTicks = 4 * 60;

// Called home, the trainee is told how to land; and coming in low over the pad, at the height
// she settles at hands-off and some way wide of the pad's middle, is enough: she lands.
TEST(FlightSchoolLessons, TheTraineeIsToldHowToLandAndALowPassOverThePadLands) {
  PlaytestOptions options;
  options.level = "TUTORIAL";
  options.pilot = "idle";
  options.seconds = 300;
  options.dataDir = (engine::DataFolder() / "land").string();
  PlaytestSession session(options);
  auto pilot = std::make_unique<HandsOffHome>();
  HandsOffHome& hands = *pilot;
  session.UsePilot(std::move(pilot));
  bool told = false;
  bool landed = false;
  bool saidEarly = false;
  int downSafeShownTicks = 0;
  int afterDown = 0;
  long sinceCalledHome = -1;
  session.afterTick = [&](engine::World& world) {
    const std::string state = TutorialState();
    game::PlayerVehicle* vehicle = game::PlayerScript::CurrentPlayerVehicle();
    if (state == "Landing" && sinceCalledHome < 0 && vehicle) {
      sinceCalledHome = 0;
      hands.letGo = true;
    }
    if (sinceCalledHome < 0) return;
    // Out over the bay west of the pad, heading for it, 50 to the side of its middle; put there
    // twice, the second time once the way the ace was going has died away.
    if (vehicle && (sinceCalledHome == 0 || sinceCalledHome == kSettleTicks)) {
      vehicle->object().SetPositionAndRotation(glm::vec3(-350, 56, 50),
                                               glm::quat(glm::radians(glm::vec3(0, 90, 0))));
      vehicle->object().SnapPose();
    }
    ++sinceCalledHome;
    for (const game::IngameText* text : world.FindObjectsOfType<game::IngameText>()) {
      const auto* label = text->GetComponent<engine::UILabel>();
      if (label && label->text().rfind("To land, slow down and come in low over the pad", 0) == 0)
        told = true;
    }
    // The landing is flown for her from over the pad: she is down only once the lesson is.
    const bool down = landed || state == "DownSafe" || state == "ContentComplete";
    for (const game::IngameText* text : world.FindObjectsOfType<game::IngameText>()) {
      const auto* label = text->GetComponent<engine::UILabel>();
      if (!label || label->text().rfind("Down safe", 0) != 0 || !text->object().active()) continue;
      if (down)
        ++downSafeShownTicks;
      else
        saidEarly = true;
    }
    if (down) landed = true;
    if (landed && ++afterDown > 5 * 60) world.RequestQuit();
    if (sinceCalledHome > 40 * 60) world.RequestQuit();
  };
  session.Run([](const LevelReport&) {});

  ASSERT_GE(sinceCalledHome, 0) << "the trainee was never called home";
  EXPECT_TRUE(told) << "nothing said how to land";
  EXPECT_TRUE(landed) << "a low pass over the pad, a little wide, did not land";
  EXPECT_FALSE(saidEarly) << "the radio said she was down while she still flew";
  EXPECT_GE(downSafeShownTicks, 2 * 60)
      << "the word that she is down was not up long enough to read";
}

}  // namespace
}  // namespace playtest
