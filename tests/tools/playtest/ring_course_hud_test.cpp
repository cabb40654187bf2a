// The flight school's ring course as a player sees it: the next ring alone carries the course's
// marker, which is of a shape no other marker on screen has and says the ring's place in the
// course, and the targets of later lessons are not marked beside it; it moves on to the following
// ring after each pass, the banner says the new place, and each pass is checked off. The course is
// flown by the test pilot on the shipped game.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/rect.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_sprite.h"
#include "fly_level.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/core/systems/game_systems.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/objectives/objectives/player_objective.h"
#include "game/objectives/targets/player_objective_target.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/ui/banner/mission_objective_widget.h"
#include "game/ui/hud/ingame_screen_element.h"
#include "game/ui/in_game_screen_object.h"
#include "game/ui/indicators/game_play_event_indicator.h"
#include "game/ui/indicators/game_play_event_indicator_manager.h"
#include "game/ui/indicators/indicator_placement.h"
#include "game/ui/indicators/kinds/player_objective_target_gameplay_event_indicator.h"
#include "game/ui/indicators/level_object_indicator.h"
#include "game/ui/indicators/level_object_indicator_manager.h"
#include "game/ui/layout/clear_label.h"
#include "game/ui/layout/custom_ui_anchor.h"
#include "game/ui/screen_manager.h"
#include "tools/playtest/cockpit.h"
#include "tools/playtest/pilot.h"
#include "tools/playtest/playtest_session.h"

namespace playtest {
namespace {

const std::vector<std::string> kRings = {"Ring1", "Ring2", "Ring3", "Ring4"};
// Long enough for the ace to fly the four rings and be on its way to the launch.
constexpr double kSeconds = 80;
constexpr int kTicksToLetGo = 2;

const game::PlayerObjectiveTarget* Ring(const std::string& name) {
  const engine::SceneObject* ring = engine::World::Get().Find(name);
  return ring ? ring->GetComponent<game::PlayerObjectiveTarget>() : nullptr;
}

// The ring to fly through now: the first of the course not yet checked off, while the course is
// under way; "" before and after.
std::string NextRing() {
  for (const std::string& name : kRings) {
    const game::PlayerObjectiveTarget* ring = Ring(name);
    if (!ring) return "";
    if (ring->objectiveTargetState == game::ObjectiveState::InProgress) return name;
    if (ring->objectiveTargetState != game::ObjectiveState::Completed) return "";
  }
  return "";
}

std::string OnScreenSprite(const engine::SceneObject& indicator) {
  const auto* placement = indicator.GetComponent<game::IndicatorPlacement>();
  const engine::SceneObject* frame = placement && placement->m_onScreenSpriteWidget
                                         ? &placement->m_onScreenSpriteWidget->object()
                                         : nullptr;
  const auto* sprite = frame ? frame->GetComponent<engine::UISprite>() : nullptr;
  return sprite ? sprite->sprite : "";
}

struct CourseWatch {
  std::vector<std::string> marked;       // the rings marked, in the order they were
  std::vector<std::string> bannerLines;  // the banner's lines, each new one once
  std::vector<std::string> faults;       // what a player would have been misled by
  std::set<std::string> otherSprites;    // the markers' shapes that are not the course's
  std::string courseSprite;
  int ticksMarked = 0;
  int ticksOnADoneRing = 0;
  int checkedOff = 0;  // "RING CLEARED" shown, counted as it comes up
  bool checkedOffShown = false;

  void AfterTick() {
    const game::ScreenManager* screens = game::GameSystems::ScreenManager();
    const game::InGameScreenObject* hud = screens ? screens->ingameScreen.TryGet() : nullptr;
    if (!hud || !hud->object().active()) return;
    WatchMarkers(*hud);
    WatchBanner(*hud);
    WatchCheckOff();
  }

  void WatchMarkers(const game::InGameScreenObject& hud) {
    const auto* events = hud.object().GetComponent<game::GamePlayEventIndicatorManager>();
    const auto* levelObjects = hud.object().GetComponent<game::LevelObjectIndicatorManager>();
    if (!events || !levelObjects) return;
    const std::string next = NextRing();
    int ringMarkers = 0;
    for (const engine::Ref<engine::SceneObject>& each : events->indicators) {
      const engine::SceneObject* indicator = each.TryGet();
      const auto* kind =
          indicator && indicator->activeSelf()
              ? indicator->GetComponent<game::PlayerObjectiveTargetGameplayEventIndicator>()
              : nullptr;
      const engine::SceneObject* sender = kind ? kind->eventSender.TryGet() : nullptr;
      if (!sender || sender->name().rfind("Ring", 0) != 0) continue;
      ++ringMarkers;
      if (sender->name() != next) {
        // A ring just checked off keeps its marker until the marker's next update.
        const bool done =
            Ring(sender->name())->objectiveTargetState == game::ObjectiveState::Completed;
        if (!done || ++ticksOnADoneRing > kTicksToLetGo)
          faults.push_back("a marker on " + sender->name() + " while '" + next + "' is next");
        continue;
      }
      ticksOnADoneRing = 0;
      if (marked.empty() || marked.back() != next) {
        marked.push_back(next);
        ticksMarked = 0;
      }
      courseSprite = OnScreenSprite(*indicator);
      // A new marker takes its words from the ring in its first update, which may come after
      // this tick's look.
      if (++ticksMarked <= 1) continue;
      const engine::UILabel* label = kind->label.TryGet();
      const std::string expected = "RING " + next.substr(4) + " / 4";
      if (!label || label->text() != expected)
        faults.push_back(next + "'s marker reads '" + (label ? label->text() : "") + "'");
    }
    if (ringMarkers > 1) faults.push_back(std::to_string(ringMarkers) + " rings marked at once");
    for (const engine::Ref<engine::SceneObject>& each : levelObjects->indicators) {
      const engine::SceneObject* indicator = each.TryGet();
      if (!indicator || !indicator->active()) continue;
      otherSprites.insert(OnScreenSprite(*indicator));
      // The range and the float to tag wait for their own lessons: none of them is marked
      // beside the next ring.
      const auto* placement = indicator->GetComponent<game::IndicatorPlacement>();
      const auto* marker = indicator->GetComponent<game::LevelObjectIndicator>();
      const engine::SceneObject* marked = marker ? marker->pointAtGameObject.TryGet() : nullptr;
      const engine::SceneObject* folder = marked ? marked->parent() : nullptr;
      const bool later =
          marked && (marked->name() == "MarkerFloat" || (folder && folder->name() == "Range"));
      if (!next.empty() && later && placement && placement->taggedAsVisible())
        faults.push_back(marked->name() + " is marked while " + next + " is next");
    }
  }

  void WatchBanner(const game::InGameScreenObject& hud) {
    const game::MissionObjectiveWidget* banner = hud.missionObjectiveWidget.TryGet();
    const engine::UILabel* line = banner ? banner->textLabel.TryGet() : nullptr;
    if (!line || line->text().empty()) return;
    if (bannerLines.empty() || bannerLines.back() != line->text())
      bannerLines.push_back(line->text());
  }

  void WatchCheckOff() {
    const engine::SceneObject* word = engine::World::Get().Find("CheckedOff");
    const bool shown = word && word->active();
    if (shown && !checkedOffShown) ++checkedOff;
    checkedOffShown = shown;
    if (!shown) return;
    // Drawn from the tick it comes up: on the HUD, where its anchor puts it.
    const auto* element = word->GetComponent<game::IngameScreenElement>();
    const auto* anchor = word->GetComponent<game::CustomUIAnchor>();
    if (element && !element->AddedToPanel())
      faults.push_back("a check-off drawn off the HUD");
    else if (anchor && std::fabs(word->position().x - anchor->GUISpaceOffset().x) > 1)
      faults.push_back("a check-off drawn away from its side");  // its words may move up or down
  }
};

TEST(RingCourseHud, MarksOnlyTheNextRingAndMovesTheMarkerOnWithACheckOffAfterEachPass) {
  PlaytestOptions options;
  options.level = "TUTORIAL";
  options.pilot = "ace";
  options.seconds = kSeconds;
  options.dataDir = (engine::DataFolder() / "rings").string();
  CourseWatch watch;
  FlyWatched(options, [&] { watch.AfterTick(); });

  EXPECT_EQ(watch.marked, kRings);
  EXPECT_TRUE(watch.faults.empty())
      << watch.faults.front() << " (and " << watch.faults.size() - 1 << " more)";
  EXPECT_EQ(watch.checkedOff, 4);
  for (const std::string& line : {"RING 1 / 4", "RING 2 / 4", "RING 3 / 4", "RING 4 / 4"})
    EXPECT_NE(std::find(watch.bannerLines.begin(), watch.bannerLines.end(), line),
              watch.bannerLines.end())
        << "the banner never said " << line;
  ASSERT_FALSE(watch.courseSprite.empty());
  EXPECT_EQ(watch.otherSprites.count(watch.courseSprite), 0u)
      << "the course's marker has the shape of another marker on screen";
}

std::string TutorialState() {
  if (!game::LevelSystems::instance || !game::LevelSystems::MissionManager()) return "";
  const auto* machine =
      game::LevelSystems::MissionManager()->object().GetComponent<game::GameObjectStateMachine>();
  return machine ? machine->currentStateName() : "";
}

// Ring 1 lies straight ahead of the pad: a trainee who flies through it while the steering card
// is still up has flown the course's first ring, and the course goes on to ring 2.
TEST(RingCourse, APassThroughRingOneBeforeSteeringCountsAndTheCourseGoesOn) {
  PlaytestOptions options;
  options.level = "TUTORIAL";
  options.pilot = "ace";
  options.seconds = kSeconds;
  options.dataDir = (engine::DataFolder() / "early-pass").string();
  bool passed = false;
  bool courseOnAfterThePass = false;
  bool courseFlown = false;
  FlyWatched(options, [&] {
    const std::string state = TutorialState();
    game::PlayerVehicle* vehicle = game::PlayerScript::CurrentPlayerVehicle();
    const engine::SceneObject* ring = engine::World::Get().Find("Ring1");
    if (!passed && state == "AimCard" && vehicle && ring) {
      // Through the opening, level and along the ring's axis.
      vehicle->object().SetPosition(ring->position());
      passed = true;
      return;
    }
    const engine::SceneObject* folder = engine::World::Get().Find("Rings");
    const auto* rings = folder ? folder->GetComponent<game::PlayerObjective>() : nullptr;
    if (passed && rings && rings->state == game::ObjectiveState::InProgress &&
        Ring("Ring1")->objectiveTargetState == game::ObjectiveState::Completed &&
        Ring("Ring2")->objectiveTargetState == game::ObjectiveState::InProgress)
      courseOnAfterThePass = true;
    if (rings && rings->state == game::ObjectiveState::Completed) courseFlown = true;
  });

  ASSERT_TRUE(passed) << "the steering card never came up";
  EXPECT_TRUE(courseOnAfterThePass) << "the course did not go on to ring 2 after the early pass";
  EXPECT_TRUE(courseFlown) << "the ring course was never completed";
}

// Answers whatever asks until the helicopter is handed over, then keeps its hands off.
class HandsOff : public Pilot {
 public:
  bool handedOver = false;

  void Fly(Cockpit& cockpit) override {
    if (!cockpit.inLevelPlay()) {
      GetThroughMenus(cockpit);
      return;
    }
    if (handedOver) return;
    grip().BeginPicture(cockpit.hands(), cockpit.ticks());
    if (cockpit.ticks() % 45 == 0) grip().Submit(cockpit.hands(), cockpit.ticks());
  }
};

// A trainee who leaves the controls alone after the hand-over flies through ring 1, which lies
// straight ahead at the height the helicopter settles at, and on through rings 2 and 3, which
// lie straight on from it: the first ring that asks for a turn is the fourth, and its opening
// faces the way from ring 3, so that one flown through on the way on from ring 3 is flown
// through face on.
TEST(RingCourse, HandsOffTheHelicopterFliesThroughRingsOneToThreeAndRingFourFacesTheWayOn) {
  PlaytestOptions options;
  options.level = "TUTORIAL";
  options.pilot = "idle";
  options.seconds = 110;
  options.dataDir = (engine::DataFolder() / "hands-off").string();
  PlaytestSession session(options);
  auto pilot = std::make_unique<HandsOff>();
  HandsOff& hands = *pilot;
  session.UsePilot(std::move(pilot));
  std::vector<std::string> flown;
  bool laidOut = false;
  glm::vec3 fromThree{0};
  glm::vec3 faceOfFour{0};
  glm::vec3 openingOfThree{0};
  glm::vec3 openingOfFour{0};
  session.afterTick = [&](engine::World& world) {
    if (TutorialState() == "HandOver") hands.handedOver = true;
    for (const std::string& name : kRings) {
      const game::PlayerObjectiveTarget* ring = Ring(name);
      if (ring && ring->objectiveTargetState == game::ObjectiveState::Completed &&
          std::find(flown.begin(), flown.end(), name) == flown.end())
        flown.push_back(name);
    }
    const engine::SceneObject* three = world.Find("Ring3");
    const engine::SceneObject* four = world.Find("Ring4");
    if (!laidOut && three && four) {
      laidOut = true;
      fromThree = four->position() - three->position();
      faceOfFour = four->forward();
      for (auto [ring, size] : {std::pair{three, &openingOfThree}, std::pair{four, &openingOfFour}})
        if (const engine::SceneObject* opening = ring->FindChild("Opening"))
          if (const auto* box = opening->GetComponent<engine::BoxCollider>()) *size = box->size;
    }
  };
  session.Run([](const LevelReport&) {});
  ASSERT_TRUE(hands.handedOver) << "control was never handed over";
  EXPECT_EQ(flown, (std::vector<std::string>{"Ring1", "Ring2", "Ring3"}))
      << "flown hands-off, the helicopter went through other rings than the straight way's";
  ASSERT_TRUE(laidOut);
  const float offFace = glm::degrees(
      std::acos(std::abs(glm::dot(glm::normalize(fromThree), glm::normalize(faceOfFour)))));
  EXPECT_LT(offFace, 5) << "ring 4 is turned " << offFace << " degrees from the way from ring 3";
  // Ring 4, the first met after a turn and so at a slant, counts a pass that skims its rim or
  // goes through at a slant, where the rings of the straight way need not.
  EXPECT_GT(openingOfFour.x, openingOfThree.x);
  EXPECT_GT(openingOfFour.y, openingOfThree.y);
  EXPECT_GT(openingOfFour.z, openingOfThree.z);
}

// Where a widget stands, in its root's units.
engine::Rect Where(const engine::Widget& widget) {
  const auto corners = widget.worldCorners();
  return engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

// The plates of the HUD that stand now: the banner while it shows, the score box and a lesson's
// card.
std::vector<std::pair<std::string, engine::Rect>> Plates(const game::InGameScreenObject& hud) {
  std::vector<std::pair<std::string, engine::Rect>> plates;
  auto add = [&](const std::string& name, const engine::SceneObject* plate) {
    const auto* widget = plate && plate->active() ? plate->GetComponent<engine::Widget>() : nullptr;
    if (widget) plates.emplace_back(name, Where(*widget));
  };
  const game::MissionObjectiveWidget* banner = hud.missionObjectiveWidget.TryGet();
  const auto* fade = banner ? banner->object().GetComponent<engine::UIPanel>() : nullptr;
  if (fade && fade->alpha > 0.5f) add("the banner", banner->object().FindChild("Plate"));
  if (const engine::SceneObject* statics = hud.staticWidgetPanel.TryGet())
    add("the score", statics->FindChild("Scores/Plate"));
  const engine::SceneObject* dynamic = hud.dynamicWidgetPanel.TryGet();
  if (const engine::SceneObject* screen = dynamic ? dynamic->FindChild("XYScreenSpace") : nullptr)
    for (const engine::SceneObject* element : screen->children()) {
      const engine::SceneObject* box = element->FindChild("Box");
      if (box && box->GetComponent<game::LabelKeepOut>()) add(element->name(), box);
    }
  return plates;
}

// Flown hands off through the straight rings, the next ring's mark, where a trainee looks for
// the ring, never stands under a plate of the HUD: not under the banner that comes up as each
// ring becomes the next, far ahead at the horizon, nor under the score or the steering card that
// stay up all the way.
TEST(RingCourse, TheNextRingsMarkIsNeverUnderTheBannerTheScoreOrALessonsCard) {
  PlaytestOptions options;
  options.level = "TUTORIAL";
  options.pilot = "idle";
  options.seconds = 90;
  options.dataDir = (engine::DataFolder() / "plates").string();
  PlaytestSession session(options);
  auto pilot = std::make_unique<HandsOff>();
  HandsOff& hands = *pilot;
  session.UsePilot(std::move(pilot));
  int ticks = 0;
  int ticksMarked = 0;
  std::set<std::string> platesSeen;
  std::vector<std::string> covered;
  session.afterTick = [&](engine::World&) {
    ++ticks;
    if (TutorialState() == "HandOver") hands.handedOver = true;
    const game::ScreenManager* screens = game::GameSystems::ScreenManager();
    const game::InGameScreenObject* hud = screens ? screens->ingameScreen.TryGet() : nullptr;
    const auto* events = hud && hud->object().active()
                             ? hud->object().GetComponent<game::GamePlayEventIndicatorManager>()
                             : nullptr;
    const std::string next = NextRing();
    if (!events || next.empty() || next == "Ring4") return;
    for (const engine::Ref<engine::SceneObject>& each : events->indicators) {
      const engine::SceneObject* indicator = each.TryGet();
      const auto* kind =
          indicator && indicator->activeSelf()
              ? indicator->GetComponent<game::PlayerObjectiveTargetGameplayEventIndicator>()
              : nullptr;
      const engine::SceneObject* sender = kind ? kind->eventSender.TryGet() : nullptr;
      const auto* placement = kind ? indicator->GetComponent<game::IndicatorPlacement>() : nullptr;
      if (!sender || sender->name() != next || !placement ||
          placement->displayState != game::IndicatorPlacement::State::OnScreenVisible ||
          !placement->m_onScreenSpriteWidget)
        continue;
      ++ticksMarked;
      const engine::Rect mark = Where(*placement->m_onScreenSpriteWidget);
      for (const auto& [name, plate] : Plates(*hud)) {
        platesSeen.insert(name == "the banner" || name == "the score" ? name : "a card");
        if (mark.Overlaps(plate))
          covered.push_back(next + "'s mark under " + name + " at tick " + std::to_string(ticks));
      }
    }
  };
  session.Run([](const LevelReport&) {});
  ASSERT_TRUE(hands.handedOver) << "control was never handed over";
  EXPECT_GT(ticksMarked, 600) << "the straight rings were hardly marked";
  EXPECT_EQ(platesSeen, (std::set<std::string>{"a card", "the banner", "the score"}))
      << "the course was flown without all of the plates up";
  EXPECT_TRUE(covered.empty()) << covered.front() << " (and " << covered.size() - 1 << " more)";
}

}  // namespace
}  // namespace playtest
