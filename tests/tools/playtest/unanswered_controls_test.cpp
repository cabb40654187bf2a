// A first start whose newcomer leaves the flight school while it asks how to fly: paused and
// back to the title, without an answer. The keyboard and mouse stay in force and in hand, and
// the title's PLAY is there for them.
// A pilot of the test's own presses the keys; the shipped game answers.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/testing/game_content.h"
#include "game/core/systems/game_systems.h"
#include "game/frontend/controls/select_control_scheme_button.h"
#include "game/frontend/title/start_resume_button.h"
#include "game/player/controls/control_manager.h"
#include "game/player/schemes/control_scheme.h"
#include "game/ui/screen_manager.h"
#include "tools/playtest/cockpit.h"
#include "tools/playtest/pilot.h"
#include "tools/playtest/playtest_session.h"

namespace playtest {
namespace {

const std::filesystem::path kContent = engine::GameContentFolder();
constexpr int kPauseKey = 'p';
constexpr int kReturn = 13;
constexpr int kDownArrow = 0x40000051;
constexpr int kLeftArrow = 0x40000050;
constexpr long kSettleTicks = 60;

bool QuestionUp(Cockpit& cockpit) {
  bool up = false;
  cockpit.ForEachActive([&](const engine::SceneObject& object) {
    if (object.GetComponent<game::SelectControlSchemeButton>()) up = true;
  });
  return up;
}

// Through the consent dialog into the flight school; once the question is up it pauses, and
// leaves the level from the pause menu with the keys, answering LEAVE (left of STAY) when asked.
class LeavesUnansweredPilot : public Pilot {
 public:
  void Fly(Cockpit& cockpit) override {
    VirtualDevices& hands = cockpit.hands();
    const std::string screen = cockpit.screenName();
    if (step_ == 0 && !cockpit.inLevelPlay()) {
      GetThroughMenus(cockpit);
      return;
    }
    if (screen != lastScreen_) {
      lastScreen_ = screen;
      sinceChange_ = 0;
      return;
    }
    if (++sinceChange_ < kSettleTicks) return;
    switch (step_) {
      case 0:
        if (QuestionUp(cockpit)) Next(hands, kPauseKey);
        break;
      case 1:
      case 2:
      case 3:
        if (screen == "Pause") Next(hands, kDownArrow);
        break;
      case 4:
      case 6:
        if (screen == "Pause") Next(hands, kReturn);
        break;
      case 5:
        if (screen == "Pause") Next(hands, kLeftArrow);
        break;
      default:
        break;
    }
  }
  int step() const { return step_; }

 private:
  void Next(VirtualDevices& hands, int key) {
    hands.Tap(key);
    ++step_;
    sinceChange_ = kSettleTicks / 2;
  }

  int step_ = 0;
  long sinceChange_ = 0;
  std::string lastScreen_;
};

TEST(UnansweredControls, LeavingTheFlightSchoolWhileItAsksKeepsPlayOnTheTitle) {
  PlaytestOptions options;
  options.seconds = 90;
  options.dataDir = (engine::DataFolder() / "unanswered").string();
  PlaytestSession session(options);
  session.UseContentFolder(kContent);
  auto pilot = std::make_unique<LeavesUnansweredPilot>();
  const LeavesUnansweredPilot* flying = pilot.get();
  session.UsePilot(std::move(pilot));
  // The session lets go of its pilot when it ends, so its last step is kept here.
  int lastStep = 0;
  long titleTicks = 0;
  long playShownTicks = 0;
  std::string schemeOnTitle;
  bool availableOnTitle = false;
  session.afterTick = [&](engine::World& world) {
    lastStep = flying->step();
    if (lastStep < 7) return;
    const game::ScreenManager* screens = game::GameSystems::ScreenManager();
    if (!screens || screens->currentScreenType != game::ScreenManager::ScreenTypes::Title) return;
    ++titleTicks;
    if (const game::ControlManager* controls = game::GameSystems::ControlManager())
      if (game::ControlScheme* scheme = controls->selectedControlScheme.TryGet()) {
        schemeOnTitle = std::string(engine::EnumName(scheme->enumID));
        availableOnTitle = scheme->available();
      }
    for (const game::StartResumeButton* play : world.FindObjectsOfType<game::StartResumeButton>())
      if (play->AcceptInput()) ++playShownTicks;
  };
  session.Run([](const LevelReport&) {});

  EXPECT_EQ(lastStep, 7) << "the pilot never left the flight school from its pause";
  EXPECT_GT(titleTicks, 120) << "the title never came back";
  EXPECT_EQ(schemeOnTitle, "KeyboardMouse");
  EXPECT_TRUE(availableOnTitle);
  EXPECT_GT(playShownTicks, titleTicks / 2) << "PLAY stayed hidden";
}

}  // namespace
}  // namespace playtest
