// The options opened from the pause menu of a level in play, and left again with Escape and with
// the pad's back button (B, the menus' cancel): each goes back one step, to the pause menu, and
// the level stays paused, although Escape is also the key that pauses and resumes. Leaving the
// mission from the pause menu asks first: Escape at the question stays in the pause, and only
// the question's LEAVE ends the level.
// A pilot of the test's own presses the keys and the pad; the shipped game answers.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/testing/game_content.h"
#include "game/level/flow/level_manager.h"
#include "game/level/pause/pause_controller.h"
#include "game/level/registry/level_systems.h"
#include "game/ui/screen_manager.h"
#include "tools/playtest/cockpit.h"
#include "tools/playtest/pilot.h"
#include "tools/playtest/playtest_session.h"

namespace playtest {
namespace {

const std::filesystem::path kContent = engine::GameContentFolder();
constexpr int kEscape = 27;
constexpr int kReturn = 13;
constexpr int kDownArrow = 0x40000051;
constexpr int kLeftArrow = 0x40000050;
// Ticks a screen is left to settle (its fade and tweens) before the next press.
constexpr long kSettleTicks = 60;

// Whether the screen shown has stood still, with no change of screen under way, for
// kSettleTicks: a pilot presses nothing before that.
class SettledScreen {
 public:
  bool Settled(Cockpit& cockpit) {
    const std::string screen = cockpit.screenName();
    const game::ScreenManager* screens = game::ScreenManager::instance.TryGet();
    if (screen != last_ || (screens && screens->screenChangeInProgress)) {
      last_ = screen;
      ticks_ = 0;
      return false;
    }
    return ++ticks_ >= kSettleTicks;
  }
  /// Counts the settling again, from `ticks` on.
  void Restart(long ticks = 0) { ticks_ = ticks; }

 private:
  std::string last_;
  long ticks_ = 0;
};

// Gets into the level, pauses it, opens the options from the pause menu and leaves them with
// Escape; opens them again and leaves them with the pad's back button. Then it keeps still.
class PauseMenuPilot : public Pilot {
 public:
  void Fly(Cockpit& cockpit) override {
    VirtualDevices& hands = cockpit.hands();
    // The consent dialog of a first start comes before the level.
    if (step_ == 0 && !cockpit.inLevelPlay()) {
      hands.PadAxisValue(VirtualDevices::PadAxis::LeftX, 0);  // a pad lies beside the keyboard
      GetThroughMenus(cockpit);
      return;
    }
    if (padBackHeld_) {
      hands.PadButtonState(VirtualDevices::PadButton::B, false);
      padBackHeld_ = false;
    }
    if (!settle_.Settled(cockpit)) return;
    const std::string screen = cockpit.screenName();
    switch (step_) {
      case 0:
        if (cockpit.inLevelPlay() && game::PauseController::AllowPause()) {
          Press(hands, kEscape);
        } else if (cockpit.inLevelPlay()) {
          // Before the helicopter is handed over the flight school asks how to fly and shows
          // the card of the controls: confirm both.
          hands.Tap(kReturn);
          settle_.Restart();
        }
        break;
      case 1:
      case 4:
        if (screen == "Pause") {
          hands.Tap(kDownArrow);  // from RESUME to OPTIONS
          ++step_;
          settle_.Restart(kSettleTicks / 2);
        }
        break;
      case 2:
      case 5:
        if (screen == "Pause") Press(hands, kReturn);
        break;
      case 3:
        if (screen == "Settings") Press(hands, kEscape);
        break;
      case 6:
        if (screen == "Settings") {
          hands.PadButtonState(VirtualDevices::PadButton::B, true);
          padBackHeld_ = true;
          ++step_;
          settle_.Restart();
        }
        break;
      default:
        break;
    }
  }

 private:
  void Press(VirtualDevices& hands, int key) {
    hands.Tap(key);
    ++step_;
    settle_.Restart();
  }

  int step_ = 0;
  SettledScreen settle_;
  bool padBackHeld_ = false;
};

TEST(PauseMenu, EscapeAndThePadsBackButtonLeaveOptionsOpenedFromPauseOneStepBack) {
  PlaytestOptions options;
  options.level = "TUTORIAL";
  options.seconds = 75;
  options.dataDir = (engine::DataFolder() / "pause-options").string();
  PlaytestSession session(options);
  session.UseContentFolder(kContent);
  session.UsePilot(std::make_unique<PauseMenuPilot>());
  // The screens shown one after another from the first pause on, and whether the level ever
  // came out of its pause meanwhile.
  std::vector<std::string> shown;
  bool resumed = false;
  session.afterTick = [&](engine::World&) {
    const game::ScreenManager* screens = game::ScreenManager::instance.TryGet();
    const game::LevelManager* level =
        game::LevelSystems::instance ? game::LevelSystems::LevelManager() : nullptr;
    if (!screens || !level) return;
    const std::string screen(engine::EnumName(screens->currentScreenType));
    if (shown.empty() && screen != "Pause") return;
    if (shown.empty() || shown.back() != screen) shown.push_back(screen);
    if (level->levelState != game::LevelState::Paused) resumed = true;
  };
  session.Run([](const LevelReport&) {});

  EXPECT_EQ(shown, (std::vector<std::string>{"Pause", "Settings", "Pause", "Settings", "Pause"}));
  EXPECT_FALSE(resumed) << "leaving the options is not leaving the pause";
}

// Pauses the level, goes down to LEAVE MISSION and confirms it, backs out of the question with
// Escape, asks again and answers LEAVE.
class LeavingPilot : public Pilot {
 public:
  void Fly(Cockpit& cockpit) override {
    VirtualDevices& hands = cockpit.hands();
    if (step_ == 0 && !cockpit.inLevelPlay()) {
      GetThroughMenus(cockpit);
      return;
    }
    if (!settle_.Settled(cockpit)) return;
    settle_.Restart();
    const std::string screen = cockpit.screenName();
    if (step_ == 0) {
      if (cockpit.inLevelPlay() && game::PauseController::AllowPause())
        Next(hands, kEscape);
      else if (cockpit.inLevelPlay())
        hands.Tap(kReturn);  // the question of how to fly and the card of the controls
      return;
    }
    if (screen != "Pause") return;
    // From RESUME down to LEAVE MISSION and confirm it, twice; Escape at the first question,
    // and LEAVE (left of STAY, which has the focus) at the second.
    static constexpr int kKeys[] = {kDownArrow, kDownArrow, kDownArrow, kReturn,
                                    kEscape,    kDownArrow, kDownArrow, kDownArrow,
                                    kReturn,    kLeftArrow, kReturn};
    if (step_ - 1 < static_cast<int>(std::size(kKeys))) Next(hands, kKeys[step_ - 1]);
  }

  int step() const { return step_; }

 private:
  void Next(VirtualDevices& hands, int key) {
    hands.Tap(key);
    ++step_;
  }

  int step_ = 0;
  SettledScreen settle_;
};

TEST(PauseMenu, LeavingTheMissionAsksFirstAndEscapeAtTheQuestionStaysInThePause) {
  PlaytestOptions options;
  options.level = "TUTORIAL";
  options.seconds = 90;
  options.dataDir = (engine::DataFolder() / "pause-leave").string();
  PlaytestSession session(options);
  session.UseContentFolder(kContent);
  auto pilot = std::make_unique<LeavingPilot>();
  const LeavingPilot& leaving = *pilot;
  session.UsePilot(std::move(pilot));
  bool asked = false;            // the question came up
  bool resumed = false;          // the level came out of its pause once it was paused
  bool leftBeforeLeave = false;  // the level ended before the question's LEAVE was pressed
  bool paused = false;
  bool leftToTheTitle = false;
  session.afterTick = [&](engine::World& world) {
    const game::ScreenManager* screens = game::ScreenManager::instance.TryGet();
    engine::SceneObject* question = world.Find("LeaveQuestion");
    if (question && question->active()) asked = true;
    const game::LevelManager* level =
        game::LevelSystems::instance ? game::LevelSystems::LevelManager() : nullptr;
    if (level && level->levelState == game::LevelState::Paused) paused = true;
    if (paused && level && level->levelState == game::LevelState::Ingame) resumed = true;
    if (paused && !level && leaving.step() < 12) leftBeforeLeave = true;
    if (screens && screens->currentScreenType == game::ScreenManager::ScreenTypes::Title && paused)
      leftToTheTitle = true;
  };
  session.Run([](const LevelReport&) {});

  EXPECT_TRUE(asked);
  EXPECT_FALSE(leftBeforeLeave) << "LEAVE MISSION left at once, or Escape answered LEAVE";
  EXPECT_FALSE(resumed) << "Escape at the question also resumed the flight";
  EXPECT_EQ(leaving.step(), 12) << "the pilot got through every press";
  EXPECT_TRUE(leftToTheTitle);
}

// Presses Escape at set moments once the flight school may be paused, and notes after each
// press, just before the next, whether the level is paused.
class PauseKeyPilot : public Pilot {
 public:
  struct Press {
    long ticksAfterTheLastOne;
    bool pausedAfterIt;
  };
  // A second press two thirds of a second after a pause or a resume acts; one a sixth of a
  // second after is too soon and is not taken.
  static constexpr Press kPresses[] = {{0, true},  {40, false}, {40, true}, {40, false},
                                       {40, true}, {10, true},  {40, false}};

  void Fly(Cockpit& cockpit) override {
    VirtualDevices& hands = cockpit.hands();
    if (next_ == 0 && !cockpit.inLevelPlay()) {
      GetThroughMenus(cockpit);
      return;
    }
    if (next_ == 0 && !game::PauseController::AllowPause()) {
      // The question of how to fly and the card of the controls.
      if (++sinceReturn_ % 30 == 0) hands.Tap(kReturn);
      return;
    }
    if (pausedAfter.size() == std::size(kPresses)) return;
    const long wait = next_ < std::size(kPresses) ? kPresses[next_].ticksAfterTheLastOne : 40;
    if (next_ > 0 && ++sinceLast_ < wait) return;
    if (next_ > 0) pausedAfter.push_back(Paused());
    if (next_ == std::size(kPresses)) return;
    hands.Tap(kEscape);
    sinceLast_ = 0;
    ++next_;
  }

  static bool Paused() {
    const game::LevelManager* level =
        game::LevelSystems::instance ? game::LevelSystems::LevelManager() : nullptr;
    return level && level->levelState == game::LevelState::Paused;
  }

  std::vector<bool> pausedAfter;  // after each press, just before the next one

 private:
  std::size_t next_ = 0;
  long sinceLast_ = 0;
  long sinceReturn_ = 0;
};

TEST(PauseMenu, TheEscapeKeyRestsOnlyAMomentAfterEachPauseAndResume) {
  PlaytestOptions options;
  options.level = "TUTORIAL";
  options.seconds = 45;
  options.dataDir = (engine::DataFolder() / "pause-key").string();
  PlaytestSession session(options);
  session.UseContentFolder(kContent);
  auto pilot = std::make_unique<PauseKeyPilot>();
  PauseKeyPilot& presses = *pilot;
  session.UsePilot(std::move(pilot));
  session.Run([](const LevelReport&) {});

  std::vector<bool> expected;
  for (const PauseKeyPilot::Press& press : PauseKeyPilot::kPresses)
    expected.push_back(press.pausedAfterIt);
  EXPECT_EQ(presses.pausedAfter, expected);
}

// Pauses with one input and leaves the pause menu's first page with another, once the short
// rest after the pause is over: Escape and the pad's Start toggle the pause, and the menus'
// cancel (Escape, the pad's B) on the first page is the way back to the flight.
class PauseWayBackPilot : public Pilot {
 public:
  enum class Input { Escape, PadStart, PadB };
  PauseWayBackPilot(Input pause, Input resume) : pause_(pause), resume_(resume) {}

  void Fly(Cockpit& cockpit) override {
    VirtualDevices& hands = cockpit.hands();
    if (held_) {
      hands.PadButtonState(*held_, false);
      held_.reset();
    }
    if (step_ == 0 && !cockpit.inLevelPlay()) {
      hands.PadAxisValue(VirtualDevices::PadAxis::LeftX, 0);  // a pad lies beside the keyboard
      GetThroughMenus(cockpit);
      return;
    }
    if (step_ == 0 && !game::PauseController::AllowPause()) {
      if (++sinceReturn_ % 30 == 0) hands.Tap(kReturn);  // how to fly, and the controls' card
      return;
    }
    if (step_ == 2) return;
    if (step_ == 1 && ++sinceLast_ < 50) return;
    if (step_ == 1) pausedBeforeResume = PauseKeyPilot::Paused();
    Give(hands, step_ == 0 ? pause_ : resume_);
    sinceLast_ = 0;
    ++step_;
  }

  bool pausedBeforeResume = false;

 private:
  void Give(VirtualDevices& hands, Input input) {
    if (input == Input::Escape) return hands.Tap(kEscape);
    held_ =
        input == Input::PadStart ? VirtualDevices::PadButton::Start : VirtualDevices::PadButton::B;
    hands.PadButtonState(*held_, true);
  }

  Input pause_;
  Input resume_;
  std::optional<VirtualDevices::PadButton> held_;
  int step_ = 0;
  long sinceLast_ = 0;
  long sinceReturn_ = 0;
};

struct PauseWayBack {
  PauseWayBackPilot::Input pause;
  PauseWayBackPilot::Input resume;
  const char* name;
};

class PauseMenuWayBack : public ::testing::TestWithParam<PauseWayBack> {};

TEST_P(PauseMenuWayBack, ResumesFromThePauseMenusFirstPage) {
  const PauseWayBack& c = GetParam();
  PlaytestOptions options;
  options.level = "TUTORIAL";
  options.seconds = 40;
  options.dataDir = (engine::DataFolder() / (std::string("pause-way-back-") + c.name)).string();
  PlaytestSession session(options);
  session.UseContentFolder(kContent);
  auto pilot = std::make_unique<PauseWayBackPilot>(c.pause, c.resume);
  PauseWayBackPilot& presses = *pilot;
  session.UsePilot(std::move(pilot));
  bool paused = false;
  bool resumed = false;
  session.afterTick = [&](engine::World&) {
    if (PauseKeyPilot::Paused())
      paused = true;
    else if (paused)
      resumed = true;
  };
  session.Run([](const LevelReport&) {});
  EXPECT_TRUE(presses.pausedBeforeResume);
  EXPECT_TRUE(resumed);
}

using Input = PauseWayBackPilot::Input;
INSTANTIATE_TEST_SUITE_P(
    PauseMenu, PauseMenuWayBack,
    ::testing::Values(PauseWayBack{Input::Escape, Input::PadB, "EscapeThenB"},
                      PauseWayBack{Input::PadStart, Input::PadB, "StartThenB"},
                      PauseWayBack{Input::PadStart, Input::PadStart, "StartThenStart"},
                      PauseWayBack{Input::PadStart, Input::Escape, "StartThenEscape"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace playtest
