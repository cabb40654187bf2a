/*
 * Works through rounds of errands, a small step at each picture. Fly is called once a picture,
 * lets go of the mouse button pressed at the one before, and gives the current errand to Options,
 * Board or FlyLevel, or does the resize itself. These block nowhere: they look at the screen that
 * shows, press at most a little and return, keeping their place in stage_ and stageSince_. Once an
 * errand is done or given up, Next notes it in the diary, clears that shared state and moves on,
 * and nextPress_ keeps the presses on the menus apart.
 */
#include "tools/playtest/visitor_pilot.h"

#include <cstdio>

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/storage/log.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"
#include "game/frontend/options/language_table_item.h"
#include "tools/playtest/campaign_road.h"
#include "tools/playtest/cockpit.h"
#include "tools/playtest/screen_eyes.h"

namespace playtest {

namespace {

constexpr double kTicksPerSecond = 60;
constexpr int kClickButton = 0;  // the left mouse button
constexpr int kEscape = 27;
constexpr const char* kFlightSchool = "TUTORIAL";
constexpr const char* kOtherLevel = "FIRST_WATCH";
// The first round flies the flight school to its end, however long it takes.
constexpr double kToTheEnd = 1e9;
// Ticks a resized window is given to settle before the next errand.
constexpr long kResizeTicks = 60;

using State = game::GameManager::GameState;

// Walks from the object up to its root and puts each parent's name in front, so the result reads
// from the root down, as "Root/Panel/Continue".
std::string PathOf(const engine::SceneObject& object) {
  std::string path = object.name();
  for (const engine::SceneObject* up = object.parent(); up; up = up->parent())
    path = up->name() + "/" + path;
  return path;
}

// The end must begin at a whole name: "Box/Audio" fits "PopUp/Box/Audio" but not
// "PopUp/MyBox/Audio". The size is compared first because the index of the slash would otherwise
// run below zero.
bool EndsWith(const std::string& path, const std::string& end) {
  return path == end || (path.size() > end.size() && path.ends_with(end) &&
                         path[path.size() - end.size() - 1] == '/');
}

const engine::SceneObject* FindShown(Cockpit& cockpit, const std::string& pathEnd) {
  const engine::SceneObject* found = nullptr;
  cockpit.ForEachActive([&](const engine::SceneObject& object) {
    // The last name is compared first, so that the whole path is built only for objects that can
    // match. A `pathEnd` without a slash works too: rfind gives npos, and npos + 1 wraps to 0. The
    // first match stays, though the walk goes on over the rest.
    if (!found && object.name() == pathEnd.substr(pathEnd.rfind('/') + 1) &&
        EndsWith(PathOf(object), pathEnd))
      found = &object;
  });
  return found;
}

// The game is in a level: starting it, loading it, playing it or showing its result.
bool InLevel() {
  const game::GameManager* manager = game::GameSystems::GameManager();
  // Without a manager this counts as being out of a level.
  return manager && manager->gameState != State::MainMenu;
}

std::string CurrentLevel() {
  const game::GameManager* manager = game::GameSystems::GameManager();
  return manager ? manager->currentLevelID : "";
}

}  // namespace

VisitorPilot::VisitorPilot(FlightHands::Device device, double minutes)
    : Pilot(device), minutes_(minutes), ace_(device), errands_(Round(0)) {}

std::vector<VisitorPilot::Errand> VisitorPilot::Round(int round) {
  using Kind = Errand::Kind;
  std::vector<Errand> errands;
  // On a first start the game takes a newcomer to the flight school by itself.
  if (round == 0) errands.push_back({Kind::Fly, kFlightSchool, "", {}, kToTheEnd});
  constexpr int kLanguageCount = static_cast<int>(std::size(kLanguages));
  constexpr int kSizeCount = static_cast<int>(std::size(kSizes));
  // Two languages a round, so that every one has been shown by the end of the third round.
  const auto language = [&](int turn) { return kLanguages[(2 * round + turn) % kLanguageCount]; };
  // With five languages, round 0 takes German and French, round 1 Japanese and Korean, round 2
  // English and then German again. Two choices in a row always differ, so each one really switches
  // the texts.
  for (const char* pane : {"Audio", "Controls", "Language", "Quality", "Privacy"})
    errands.push_back(
        {Kind::Options, pane, std::string(pane) == "Language" ? language(0) : "", {}, 0});
  // Round 0 asks for 960x540, round 1 for 1600x900, round 2 for 1280x720, and round 3 starts over.
  errands.push_back({Kind::Resize, "", "", kSizes[round % kSizeCount], 0});
  errands.push_back({Kind::Board, "HighScores", "", {}, 0});
  errands.push_back({Kind::Board, "Achievements", "", {}, 0});
  errands.push_back({Kind::Options, "Language", language(1), {}, 0});
  // Rounds 1, 4, 7 and so on fly the other level. As this stands last, the level is left only at
  // the end of the errand itself, and the next round starts from the menus.
  errands.push_back(
      {Kind::Fly, round % 3 == 1 ? kOtherLevel : kFlightSchool, "", {}, kFlightSeconds});
  return errands;
}

void VisitorPilot::Next(Cockpit& cockpit, const std::string& note) {
  const double minutes = static_cast<double>(cockpit.ticks()) / kTicksPerSecond / 60;
  // Written before round_ goes up, so that the line carries the round the errand belonged to.
  diary_.push_back(fmt::format("{:.1f} min, round {}: {}", minutes, round_, note));
  engine::log::Info("visitor: {}", diary_.back());
  // Keys or sticks still held from a flight would otherwise act on the next errand's menus. The
  // mouse button goes up with them, which is why clickHeld_ is cleared too.
  cockpit.hands().ReleaseAll();
  clickHeld_ = false;
  stage_ = 0;
  stageSince_ = errandSince_ = cockpit.ticks();
  inPlaySince_ = -1;
  if (++errand_ < errands_.size()) return;
  errand_ = 0;
  // The index and the list are renewed together, so that errand_ always points into errands_.
  errands_ = Round(++round_);
  // The time is looked at only between rounds: a round that is under way when the minutes run out
  // is still finished.
  if (minutes >= minutes_) done_ = true;
}

// Only presses the button; Fly lets go of it at the next picture, told by clickHeld_. When the
// object isn't shown or has no place on the screen, nothing is pressed and nextPress_ stays, so
// the caller may try something else at once.
bool VisitorPilot::Click(Cockpit& cockpit, const std::string& pathEnd) {
  const engine::SceneObject* object = FindShown(cockpit, pathEnd);
  if (!object) return false;
  const std::optional<glm::vec2> at = ScreenEyes::Where(*object);
  if (!at) return false;
  cockpit.hands().MouseAt(*at);
  cockpit.hands().MouseButton(kClickButton, true);
  clickHeld_ = true;
  nextPress_ = cockpit.ticks() + kPressTicks;
  return true;
}

void VisitorPilot::TowardsTitle(Cockpit& cockpit) {
  if (cockpit.screenName() == "Title" || Click(cockpit, "Navigation/Back")) return;
  // Reached only when the menu shows no Back button to click.
  cockpit.hands().Tap(kEscape);
  nextPress_ = cockpit.ticks() + kPressTicks;
}

// Stage 0 opens the pane, 1 looks at it, 2 waits after a change of language and 3 closes it. Away
// from the settings screen it only finds its way there and leaves the stage alone.
bool VisitorPilot::Options(Cockpit& cockpit, const Errand& errand) {
  const std::string screen = cockpit.screenName();
  const std::int64_t now = cockpit.ticks();
  const std::string pane = "PopUp/Box/" + errand.what;
  if (screen != "Settings") {
    if (InLevel()) {
      Leave(cockpit);
    } else if (screen == "Title") {
      Click(cockpit, "Navigation/Options");
    } else {
      TowardsTitle(cockpit);
    }
    return false;
  }
  const bool open = FindShown(cockpit, pane) != nullptr;
  switch (stage_) {
    case 0:  // opening the pane
      if (open) {
        // The look is timed from the picture that first shows the pane, not from the click that
        // asked for it.
        stage_ = 1;
        stageSince_ = now;
      } else {
        Click(cockpit, "Functions/" + errand.what);
      }
      return false;
    case 1:  // looking at it, and choosing the language on its pane
      if (now - stageSince_ < kLookTicks) return false;
      if (!errand.language.empty()) {
        const engine::SceneObject* item = nullptr;
        cockpit.ForEachActive([&](const engine::SceneObject& object) {
          const auto* entry = object.GetComponent<game::LanguageTableItem>();
          if (!item && entry && engine::EnumName(entry->language) == errand.language)
            item = &object;
        });
        const std::optional<glm::vec2> at = item ? ScreenEyes::Where(*item) : std::nullopt;
        if (!at) {
          // A language that isn't found is reported, and the errand still goes on to close the
          // pane instead of waiting for it.
          std::fprintf(stderr, "visitor: the language pane shows no %s\n", errand.language.c_str());
        } else {
          cockpit.hands().MouseAt(*at);
          cockpit.hands().MouseButton(kClickButton, true);
          clickHeld_ = true;
          nextPress_ = now + kPressTicks;
        }
        stage_ = 2;
        stageSince_ = now;
        return false;
      }
      stage_ = 3;
      return false;
    case 2:  // the texts of the new language come in
      if (now - stageSince_ >= kLookTicks) stage_ = 3;
      return false;
    default:  // closing it
      // Close is clicked again every kPressTicks until the pane is gone, and only its absence ends
      // the errand.
      if (!open) return true;
      Click(cockpit, pane + "/Close");
      return false;
  }
}

bool VisitorPilot::Board(Cockpit& cockpit, const Errand& errand) {
  const std::string screen = cockpit.screenName();
  // The button on the title is called "HighScores" but the screen it opens "HighScore"; for the
  // achievements both names are the same.
  const std::string shows = errand.what == "HighScores" ? "HighScore" : errand.what;
  if (screen == shows) {
    // The first picture on the board starts the clock, and 120 ticks later, two seconds, the
    // errand is done. The board stays open; the next errand finds its own way back.
    if (stage_ == 0) {
      stage_ = 1;
      stageSince_ = cockpit.ticks();
    }
    return cockpit.ticks() - stageSince_ >= kLookTicks;
  }
  if (InLevel()) {
    Leave(cockpit);
  } else if (screen == "Title") {
    Click(cockpit, "Navigation/" + errand.what);
  } else {
    TowardsTitle(cockpit);
  }
  return false;
}

// Takes one step out for the screen that shows, and has to be called again until InLevel turns
// false. From play the way is Escape, then Quit, then the button of the question.
bool VisitorPilot::Leave(Cockpit& cockpit) {
  if (!InLevel()) return true;
  const std::string screen = cockpit.screenName();
  if (screen == "Pause") {
    // Leaving asks first: the question's own button, once it is up.
    if (!Click(cockpit, "LeaveQuestion/Box/Leave")) Click(cockpit, "Menu/Quit");
  } else if (screen == "LevelCompleted") {
    Click(cockpit, "Panel/Continue");
  } else if (screen == "LevelFailed") {
    Click(cockpit, "Panel/Leave");
  } else if (cockpit.inLevelPlay()) {
    // Keys the ace still holds go up before Escape is tapped; the ace isn't called again once the
    // pause menu shows.
    cockpit.hands().ReleaseAll();
    cockpit.hands().Tap(kEscape);
    nextPress_ = cockpit.ticks() + kPressTicks;
  } else {
    ace_.Fly(cockpit);  // through what comes before play: pop-ups, the card to go on
  }
  return false;
}

// Stage 0 means the level hasn't been entered, 1 that it is being flown, 2 that it is over and
// only has to be left. The stage outlives the way out, which is how the menus after a flight are
// told from those before it.
bool VisitorPilot::FlyLevel(Cockpit& cockpit, const Errand& errand) {
  const std::int64_t now = cockpit.ticks();
  const std::string screen = cockpit.screenName();
  constexpr int kFlown = 2;
  if (InLevel()) {
    const bool result = screen == "LevelCompleted" || screen == "LevelFailed";
    if (CurrentLevel() != errand.what || stage_ == kFlown || result) {
      // A level left over from before is left without being marked as flown, so the errand then
      // goes on to pick its own.
      if (CurrentLevel() == errand.what) stage_ = kFlown;
      // Fly doesn't hold flights back between presses, so the pause has to be kept here.
      if (now >= nextPress_) Leave(cockpit);
      return false;
    }
    stage_ = 1;
    if (cockpit.inLevelPlay()) {
      // Counted from the first picture in play, so loading and pop-ups don't use up the flight. At
      // 75 seconds the level is left after 4500 ticks.
      if (inPlaySince_ < 0) inPlaySince_ = now;
      if (static_cast<double>(now - inPlaySince_) > errand.seconds * kTicksPerSecond) {
        stage_ = kFlown;
        return false;
      }
    }
    ace_.Fly(cockpit);
    return false;
  }
  // Out of the level with the flight behind it: done. Without this the menus below would start the
  // same level again.
  if (stage_ == kFlown) return true;
  // Before its first level, a newcomer goes where the game takes it, as the ace does.
  if (round_ == 0 && errand_ == 0) {
    ace_.Fly(cockpit);
    return false;
  }
  if (now < nextPress_) return false;
  if (screen == "Title") {
    Click(cockpit, "Navigation/Play");
  } else if (screen == "SelectLevel") {
    const CampaignRoad::Step step = CampaignRoad::Towards(cockpit, errand.what);
    // Set before the switch, so that a Wait also lasts kPressTicks before the road is asked again.
    nextPress_ = now + kPressTicks;
    switch (step.move) {
      case CampaignRoad::Move::Confirm:
        grip().Submit(cockpit.hands(), now);
        break;
      case CampaignRoad::Move::Left:
        grip().FocusPrevious(cockpit.hands(), now);
        break;
      case CampaignRoad::Move::Right:
        grip().FocusNext(cockpit.hands(), now);
        break;
      case CampaignRoad::Move::Up:
        grip().FocusUp(cockpit.hands(), now);
        break;
      case CampaignRoad::Move::Down:
        grip().FocusDown(cockpit.hands(), now);
        break;
      case CampaignRoad::Move::Wait:
        break;
      case CampaignRoad::Move::End:
        // No way leads to the level, so the errand ends here and the round goes on, rather than
        // trying until kErrandTicks run out.
        std::fprintf(stderr, "visitor: cannot fly %s: %s\n", errand.what.c_str(), step.why.c_str());
        return true;
    }
  } else {
    TowardsTitle(cockpit);
  }
  return false;
}

void VisitorPilot::Fly(Cockpit& cockpit) {
  VirtualDevices& hands = cockpit.hands();
  const std::int64_t now = cockpit.ticks();
  grip().BeginPicture(hands, now);
  // The release comes a picture after the press, so the two reach the game on different ticks. It
  // stands before the test of done_, so that no button stays down after the last errand.
  if (clickHeld_) {
    hands.MouseButton(kClickButton, false);
    clickHeld_ = false;
  }
  if (done_) return;
  // A copy, because Next may replace errands_, and a reference into the old list would dangle.
  const Errand errand = errands_[errand_];
  // 43200 ticks, twelve minutes of game time, from the start of the errand, flights included.
  if (now - errandSince_ > kErrandTicks) {
    std::fprintf(stderr, "visitor: gave up, round %d, errand %zu (%s %s)\n", round_, errand_,
                 errand.what.c_str(), errand.language.c_str());
    Next(cockpit, "gave up " + errand.what);
    return;
  }
  // Flying goes on at every picture; on the menus a person presses now and then.
  if (errand.kind != Errand::Kind::Fly && now < nextPress_) return;
  using Kind = Errand::Kind;
  switch (errand.kind) {
    case Kind::Options:
      if (Options(cockpit, errand))
        Next(cockpit, "options " + errand.what +
                          (errand.language.empty() ? "" : " (" + errand.language + ")"));
      break;
    case Kind::Board:
      if (Board(cockpit, errand)) Next(cockpit, "looked at " + errand.what);
      break;
    case Kind::Resize:
      // The window is asked for its new size once; the stage keeps the later pictures from asking
      // again while it settles.
      if (stage_ == 0) {
        hands.ResizeWindow(errand.size);
        stage_ = 1;
        stageSince_ = now;
      } else if (now - stageSince_ >= kResizeTicks) {
        Next(cockpit, fmt::format("window {}x{}", errand.size.x, errand.size.y));
      }
      break;
    case Kind::Fly:
      if (FlyLevel(cockpit, errand)) Next(cockpit, "flew " + errand.what);
      break;
  }
}

}  // namespace playtest
