#include "tools/playtest/pilot.h"

#include <algorithm>
#include <string>

#include "tools/playtest/ace_pilot.h"
#include "tools/playtest/campaign_road.h"
#include "tools/playtest/cockpit.h"
#include "tools/playtest/idle_pilot.h"
#include "tools/playtest/monkey_pilot.h"
#include "tools/playtest/newcomer_pilot.h"
#include "tools/playtest/visitor_pilot.h"

namespace playtest {

namespace {
// Ticks between presses in the menus: long enough for a screen's fade to end.
constexpr long kMenuPressInterval = 45;
// Ticks a result is read before going on from it, as a player reads the stars and the lines.
constexpr long kResultReadingTicks = 180;

bool ShowsAResult(const std::string& screen) {
  return screen == "LevelCompleted" || screen == "LevelFailed" || screen == "GameCompleted";
}
}  // namespace

std::unique_ptr<Pilot> Pilot::Make(const std::string& name, FlightHands::Device device,
                                   double minutes, const std::string& language) {
  if (name == "idle") return std::make_unique<IdlePilot>(device);
  if (name == "monkey") return std::make_unique<MonkeyPilot>(device);
  if (name == "ace") return std::make_unique<AcePilot>(device);
  if (name == "newcomer")
    return std::make_unique<NewcomerPilot>(device, Reader::TongueNamed(language));
  if (name == "visitor") return std::make_unique<VisitorPilot>(device, minutes);
  return nullptr;
}

void Pilot::GetThroughMenus(Cockpit& cockpit) {
  const long now = cockpit.ticks();
  grip_.BeginPicture(cockpit.hands(), now);
  const std::string screen = cockpit.screenName();
  if (screen != shownScreen_) {
    shownScreen_ = screen;
    if (ShowsAResult(screen)) nextMenuPress_ = std::max(nextMenuPress_, now + kResultReadingTicks);
  }
  if (now < nextMenuPress_) return;
  nextMenuPress_ = now + kMenuPressInterval;
  switch (CampaignRoad::Next(cockpit).move) {
    case CampaignRoad::Move::Wait:
    case CampaignRoad::Move::End:
      return;
    case CampaignRoad::Move::Left:
      grip_.FocusPrevious(cockpit.hands(), now);
      return;
    case CampaignRoad::Move::Right:
      grip_.FocusNext(cockpit.hands(), now);
      return;
    case CampaignRoad::Move::Up:
      grip_.FocusUp(cockpit.hands(), now);
      return;
    case CampaignRoad::Move::Down:
      grip_.FocusDown(cockpit.hands(), now);
      return;
    case CampaignRoad::Move::Confirm:
      break;
  }
  // The chart takes the confirm button itself, with nothing else in focus.
  if (cockpit.selectedWidget() || cockpit.screenName() == "SelectLevel") {
    grip_.Submit(cockpit.hands(), now);
  } else {
    grip_.FocusDown(cockpit.hands(), now);
  }
}

}  // namespace playtest
