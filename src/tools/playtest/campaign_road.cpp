/*
 * Turns the screen now shown into the single next press, keeping nothing between calls, so the
 * caller asks again after each press. Next chooses the goal itself, from the game's suggestion on
 * a result or from the order of the waypoints on the chart, while Towards is given a level by
 * name. On the chart both end in StepTo, which confirms a waypoint already in focus or searches
 * for the first arrow press that leads to it. A goal that cannot be reached gives End with the
 * reason in words.
 */
#include "tools/playtest/campaign_road.h"

#include <algorithm>
#include <deque>
#include <glm/glm.hpp>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/level_definition.h"
#include "game/core/systems/game_systems.h"
#include "game/frontend/progress_map/progress_map.h"
#include "game/frontend/progress_map/progress_map_icon.h"
#include "game/progress/level_record.h"
#include "game/ui/screen_manager.h"
#include "tools/playtest/cockpit.h"

namespace playtest {

namespace {

using Screen = game::ScreenManager::ScreenTypes;
using IconState = game::ProgressMapIcon::State;

// The level the continue button of a result would start, or "" when it goes back to the chart.
std::string ContinuesTo(const game::GameManager& manager) {
  if (manager.HasAllLevelsBeenCompleted()) return "";
  std::string next = manager.GetSuggestedLevelID();
  // A suggestion that is still locked counts as no suggestion.
  if (next.empty() || !manager.IsLevelUnlocked(next)) return "";
  return next;
}

// The sea chart shown, if any.
const game::ProgressMap* ShownChart(Cockpit& cockpit) {
  const game::ProgressMap* chart = nullptr;
  cockpit.ForEachActive([&](const engine::SceneObject& object) {
    // The walk cannot be broken off, so once a chart is found the remaining objects are passed
    // over.
    if (chart) return;
    const auto* map = object.GetComponent<game::ProgressMap>();
    if (map && map->enabled()) chart = map;
  });
  return chart;
}

// The state also tells whether the icon is in focus, so an open level has two states.
bool Open(const game::ProgressMapIcon& icon) {
  return icon.displayState == IconState::Unlocked ||
         icon.displayState == IconState::InFocusAndUnlocked;
}

// An icon without a record counts as not completed.
bool Completed(const game::ProgressMapIcon& icon) {
  return icon.levelRecordToDisplay && icon.levelRecordToDisplay->hasBeenCompleted;
}

// The first arrow of the fewest presses that take the chart's focus to waypoint `target`, as the
// chart answers each press; End when none do.
CampaignRoad::Move FirstPressTowards(const game::ProgressMap& chart, int target) {
  using Move = CampaignRoad::Move;
  const std::pair<Move, glm::ivec2> presses[] = {
      {Move::Right, {1, 0}}, {Move::Left, {-1, 0}}, {Move::Up, {0, 1}}, {Move::Down, {0, -1}}};
  const int count = static_cast<int>(chart.waypoints.size());
  // For each waypoint, the arrow that begins the way to it; End stands for not reached.
  std::vector<Move> firstPress(static_cast<std::size_t>(count), Move::End);
  std::vector<bool> seen(static_cast<std::size_t>(count), false);
  // The search goes breadth first: waypoints leave the queue in the order they were found, so the
  // target is first met by a way with the fewest presses. The focus index must be a valid
  // waypoint, as it indexes both lists.
  std::deque<int> open{chart.currentFocusWaypointIndex};
  seen[static_cast<std::size_t>(chart.currentFocusWaypointIndex)] = true;
  while (!open.empty()) {
    const int at = open.front();
    open.pop_front();
    if (at == target) return firstPress[static_cast<std::size_t>(at)];
    for (const auto& [move, direction] : presses) {
      const int next = chart.NearestWaypoint(at, direction);
      if (next < 0 || seen[static_cast<std::size_t>(next)]) continue;
      seen[static_cast<std::size_t>(next)] = true;
      // A neighbour of the focus records the arrow itself, and those further on inherit it. If
      // Right leads from focus 0 to 1 and Up from 1 to 4, then 4 records Right, the press to make
      // now.
      firstPress[static_cast<std::size_t>(next)] =
          at == chart.currentFocusWaypointIndex ? move : firstPress[static_cast<std::size_t>(at)];
      open.push_back(next);
    }
  }
  return Move::End;
}

// The press from the chart's focus to waypoint `target`, which leads to `level`.
CampaignRoad::Step StepTo(const game::ProgressMap& chart, int target, const std::string& level) {
  using Move = CampaignRoad::Move;
  // Must come before the search, which would give End for the focus itself, as no press leads
  // there.
  if (chart.currentFocusWaypointIndex == target) return {Move::Confirm, level};
  const Move first = FirstPressTowards(chart, target);
  if (first == Move::End)
    return {Move::End, level, "no run of arrow presses leads to " + level + " on the chart"};
  return {first, level};
}

// Picks the goal afresh on each call. The target stays the same while the icons do, so repeated
// calls walk the focus towards it press by press.
CampaignRoad::Step OnChart(const engine::World& world, const game::ProgressMap& chart) {
  using Move = CampaignRoad::Move;
  // A press made while the chart is busy or already starting a level is held back with Wait.
  if (!chart.acceptingInput || !chart.isFocused || chart.levelSelectionTriggered)
    return {Move::Wait};
  // The first open level still to complete that the game can load; a level whose scene is not
  // in the build yet is passed by, as there may be another open one to fly meanwhile.
  const int count = static_cast<int>(chart.waypoints.size());
  int target = -1;
  std::string sceneless;
  for (int i = 0; i < count && target < 0; ++i) {
    const game::ProgressMapIcon* icon = chart.waypoints[static_cast<std::size_t>(i)].TryGet();
    if (!icon || !Open(*icon) || Completed(*icon)) continue;
    if (CampaignRoad::HasScene(world, icon->levelID)) {
      target = i;
    } else {
      // Kept only for the reason given below, should no other open level turn up.
      sceneless += (sceneless.empty() ? "" : ", ") + icon->levelID;
    }
  }
  if (target < 0) {
    std::string why =
        sceneless.empty()
            ? "every open level on the chart is completed"
            : "the open levels left on the chart have no scene in this build yet: " + sceneless;
    for (const engine::Ref<game::ProgressMapIcon>& ref : chart.waypoints) {
      game::ProgressMapIcon* icon = ref.TryGet();
      // Only levels that are neither open nor completed are listed, each with the chart's own
      // reason for the lock.
      if (!icon || Open(*icon) || Completed(*icon)) continue;
      why += "; " + icon->levelID + " stays locked (" + icon->LockedReasonText() + ")";
    }
    return {Move::End, "", why};
  }
  return StepTo(chart, target, chart.waypoints[static_cast<std::size_t>(target)]->levelID);
}

}  // namespace

// Unlike Next, this takes the level as asked: one already completed is still a goal, and whether
// it has a scene is not checked here.
CampaignRoad::Step CampaignRoad::Towards(Cockpit& cockpit, const std::string& levelID) {
  const game::ScreenManager* screens = game::GameSystems::ScreenManager();
  if (!game::GameSystems::isReady || !screens || screens->currentScreenType != Screen::SelectLevel)
    return {Move::Wait};
  const game::ProgressMap* chart = ShownChart(cockpit);
  if (!chart || !chart->acceptingInput || !chart->isFocused || chart->levelSelectionTriggered)
    return {Move::Wait};
  for (std::size_t i = 0; i < chart->waypoints.size(); ++i) {
    const game::ProgressMapIcon* icon = chart->waypoints[i].TryGet();
    if (!icon || icon->levelID != levelID) continue;
    if (!Open(*icon)) return {Move::End, levelID, levelID + " is not open on the chart"};
    return StepTo(*chart, static_cast<int>(i), levelID);
  }
  return {Move::End, levelID, levelID + " is not on the chart"};
}

// Without a game manager or a definition for the level the answer is false. The match is on the
// definition's scene file name, which must equal an entry of the build list exactly.
bool CampaignRoad::HasScene(const engine::World& world, const std::string& levelID) {
  const game::GameManager* manager = game::GameSystems::GameManager();
  const game::LevelDefinition* level = manager ? manager->GetLevelDefinition(levelID) : nullptr;
  if (!level) return false;
  const std::vector<std::string> scenes = world.buildList();
  return std::find(scenes.begin(), scenes.end(), level->sceneFileName) != scenes.end();
}

// Screens other than the result and the chart get the default Step, a Confirm without a level, and
// so does a game whose systems are not ready yet.
CampaignRoad::Step CampaignRoad::Next(Cockpit& cockpit) {
  const game::GameManager* manager = game::GameSystems::GameManager();
  const game::ScreenManager* screens = game::GameSystems::ScreenManager();
  if (!game::GameSystems::isReady || !manager || !screens) return {};
  if (screens->currentScreenType == Screen::LevelCompleted) {
    const std::string next = ContinuesTo(*manager);
    // An empty suggestion still confirms, as the button then leads back to the chart; only a named
    // level without a scene ends the road.
    if (!next.empty() && !HasScene(cockpit.world(), next))
      return {Move::End, next,
              "the game suggests " + next + ", which has no scene in this build yet"};
    return {Move::Confirm, next};
  }
  if (screens->currentScreenType == Screen::SelectLevel) {
    if (const game::ProgressMap* chart = ShownChart(cockpit))
      return OnChart(cockpit.world(), *chart);
    // The chart screen can be current before an active chart is found; falling through would press
    // Confirm too early.
    return {Move::Wait};
  }
  return {};
}

}  // namespace playtest
