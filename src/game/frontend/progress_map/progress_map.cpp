/*
 * Rebuilds the chart on every enable: the waypoints are collected, bound to level records and
 * joined by segments, then shown and focused unless the trigger is External. Focusing closes the
 * input until FinishedFocusing opens it. A choice passes through LevelSelected, which locks the
 * chart and either calls Play or has the route drawn first, with Play following from the segment's
 * finished event. The icons, the segments and the selection all meet through level ids, while
 * focus works by waypoint index.
 */
#include "game/frontend/progress_map/progress_map.h"

#include <cmath>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_spring_panel.h"
#include "game/core/config/ql_config.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"
#include "game/frontend/progress_map/progress_map_icon.h"
#include "game/frontend/progress_map/progress_map_path_segment.h"
#include "game/progress/level_record.h"
#include "game/progress/player_data.h"
#include "game/progress/player_manager.h"
#include "game/ui/layout/ui_center_on_child_manual.h"

namespace game {

namespace {
// Where ads may follow, the start comes a little before the line has fully arrived.
constexpr float kDrawingThresholdWithAds = 0.66f;
// A waypoint lies in a direction when it is no further off to the side than this many times
// its distance ahead (75 degrees either way): a press never goes back the other way, and a
// waypoint almost level with the focus is not taken for one above it.
constexpr float kWidestSideways = 3.7f;
// Off to the side counts this much more than straight ahead, so that the waypoint the
// direction points at wins over a nearer one beside it.
constexpr float kSidewaysWeight = 2.0f;

// Null until the game systems exist; the callers test for it and then skip whatever needs the
// catalogue.
game::GameManager* Manager() {
  return GameSystems::instance ? GameSystems::GameManager() : nullptr;
}
game::PlayerManager* Players() { return game::PlayerManager::instance.TryGet(); }
}  // namespace

void ProgressMap::Describe(engine::Type<ProgressMap>& type) {
  type.Field("triggerMode", &ProgressMap::triggerMode,
             "External: the scene calls UpdateMap and FocusOnLastPlayedLevel")
      .Field("levelRecordBinding", &ProgressMap::levelRecordBinding)
      .Field("displayMode", &ProgressMap::displayMode)
      .Field("pathSegmentPrefab", &ProgressMap::pathSegmentPrefab, "template of one route segment")
      .Operation("InitializeMap", &ProgressMap::InitializeMap)
      .Operation("UpdateMap", &ProgressMap::UpdateMap)
      .Operation("FocusOnLastPlayedLevel", &ProgressMap::FocusOnLastPlayedLevel)
      .Operation("SelectLevelInFocus", &ProgressMap::SelectLevelInFocus)
      .Operation("FocusOnWayPoint", &ProgressMap::FocusOnWayPoint)
      .Operation("LevelSelected", &ProgressMap::LevelSelected);
}
REGISTER_COMPONENT(ProgressMap, GUIElementSpawnerBaseClass);

// Centering is optional: without it FocusOnWayPoint has nothing to scroll and focuses at once.
void ProgressMap::OnCreate() {
  if (UICenterOnChildManual* centering = object().GetComponent<UICenterOnChildManual>())
    centering_ = *centering;
}

void ProgressMap::OnEnable() {
  game::PlayerManager::OnPlayerHasChanged.Add(this, &ProgressMap::PlayerHasChanged);
  InitializeMap();
  if (triggerMode == TriggerMode::OnEnable) {
    DisplayWaypoints();
    DisplayPathSegments();
    FocusOnLastPlayedLevel();
  }
  // With the External trigger nothing above opens the input, so it is opened here.
  acceptingInput = true;
}

// The segments are left in place here; the next InitializeMap releases them.
void ProgressMap::OnDisable() {
  game::PlayerManager::OnPlayerHasChanged.Remove(this, &ProgressMap::PlayerHasChanged);
}

// The waypoints must be collected first, because the binding and the segments both go by their
// positions in that list.
void ProgressMap::InitializeMap() {
  isFocused = false;
  levelSelectionTriggered = false;
  waypoints.clear();
  for (ProgressMapIcon* icon : object().GetComponentsInChildren<ProgressMapIcon>(false)) {
    icon->Initialize(*this);
    waypoints.emplace_back(*icon);
  }
  BindToPlayerLevelRecords();
  BuildPathSegments();
}

// Gives each icon a raw pointer into the current player's records, which is why PlayerHasChanged
// has to run it again. The linear mode pairs by position: with three waypoints and two records,
// the third icon gets null. The other mode looks the record up by the icon's level id, and logs
// and skips a waypoint that has no id or no record.
void ProgressMap::BindToPlayerLevelRecords() {
  game::PlayerManager* players = Players();
  if (levelRecordBinding == LevelRecordBinding::LinearLevelListToWaypoints) {
    levelRecordsToDisplay.clear();
    PlayerData* record = players ? players->currentPlayerRecord : nullptr;
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
      LevelRecord* level =
          record && i < record->levelRecords.size() ? &record->levelRecords[i] : nullptr;
      levelRecordsToDisplay.push_back(level);
      if (ProgressMapIcon* icon = waypoints[i].TryGet()) {
        icon->levelRecordToDisplay = level;
        icon->iconIndex = static_cast<int>(i);
      }
    }
    return;
  }
  for (std::size_t i = 0; i < waypoints.size(); ++i) {
    ProgressMapIcon* icon = waypoints[i].TryGet();
    if (!icon) continue;
    if (icon->levelID.empty()) {
      engine::log::Error("Progress Map Can't Assing LevelRecord to: {} as no levelID is set",
                         icon->object().name());
      continue;
    }
    LevelRecord* level = players ? players->GetLevelRecord(icon->levelID) : nullptr;
    if (!level) {
      engine::log::Error("ProgressMap Can't Find LevelRecord for: {}", icon->object().name());
      continue;
    }
    icon->AssignLevelRecord(*level);
    icon->iconIndex = static_cast<int>(i);
  }
}

void ProgressMap::ReleasePathSegments() {
  for (auto& [levelID, segment] : pathSegmentDict)
    if (segment) DestroyGUIElement(segment->object());
  pathSegmentDict.clear();
}

void ProgressMap::BuildPathSegments() {
  // The segments of the previous visit go back to the pool rather than piling up.
  ReleasePathSegments();
  game::GameManager* manager = Manager();
  // Starts at 1 because a segment belongs to the waypoint it leads to, and nothing leads to the
  // first one.
  for (std::size_t i = 1; i < waypoints.size(); ++i) {
    ProgressMapIcon* icon = waypoints[i].TryGet();
    if (!icon) continue;
    // Tested before anything is made: a second segment under the same id would replace the first
    // in the map, and ReleasePathSegments could no longer reach that one.
    if (pathSegmentDict.count(icon->levelID)) {
      engine::log::Error("Progress map Already Has a apthsegmetn for {} waypoint: {}",
                         icon->levelID, icon->object().name());
      continue;
    }
    if (!pathSegmentPrefab) continue;
    engine::SceneObject* made =
        InstantiateGUIElement(*pathSegmentPrefab, glm::vec3(0), glm::quat(1, 0, 0, 0), false);
    ProgressMapPathSegment* segment = made ? made->GetComponent<ProgressMapPathSegment>() : nullptr;
    if (!segment) continue;
    made->SetParent(&object());
    pathSegmentDict[icon->levelID] = *segment;
    // The route normally comes from the waypoint before, but a parent level overrides that. If
    // waypoint 4 has its parent at waypoint 1, the segment runs from 1 to 4 and not from 3 to 4,
    // which lets the route branch. An unknown parent yields 0, so the index stays valid.
    int start = static_cast<int>(i) - 1;
    const LevelDefinition* level = manager ? manager->GetLevelDefinition(icon->levelID) : nullptr;
    if (level && !level->parentLevelID.empty()) start = GetWaypointIndex(level->parentLevelID);
    if (ProgressMapIcon* from = waypoints[start].TryGet()) segment->Setup(*from, *icon);
  }
}

void ProgressMap::UpdateMap() {
  DisplayWaypoints();
  DisplayPathSegments();
}

void ProgressMap::DisplayWaypoints() {
  // ShowCurrent and ShowNext leave the icons as they are.
  if (displayMode != DisplayMode::ShowAll && displayMode != DisplayMode::ShowAllUnLocked) return;
  game::GameManager* manager = Manager();
  for (std::size_t i = 0; i < waypoints.size(); ++i) {
    ProgressMapIcon* icon = waypoints[i].TryGet();
    if (!icon) continue;
    // Without a manager no level counts as unlocked, so ShowAllUnLocked then hides the icons.
    const bool shown =
        displayMode == DisplayMode::ShowAll || (manager && manager->IsLevelUnlocked(icon->levelID));
    if (shown)
      icon->Show(static_cast<int>(i) == currentFocusWaypointIndex);
    else
      icon->Hide();
  }
}

void ProgressMap::DisplayPathSegments() {
  game::GameManager* manager = Manager();
  for (auto& [levelID, segment] : pathSegmentDict) {
    if (!segment) continue;
    const LevelDefinition* level = manager ? manager->GetLevelDefinition(levelID) : nullptr;
    // A level the catalogue doesn't know keeps its segment active; just one marked NotAvailable
    // loses it.
    if (level && level->availability == LevelDefinition::Availability::NotAvailable) {
      segment->object().SetActive(false);
      continue;
    }
    segment->object().SetActive(true);
    // The line is drawn here in full for levels already played. For the others this method draws
    // nothing, and StartWithTheDrawing does it when the level is first chosen.
    ProgressMapIcon* end = segment->endWaypointIcon.TryGet();
    if (end && end->levelRecordToDisplay && end->levelRecordToDisplay->hasBeenPlayed)
      segment->DrawPathSegment(false, 1);
  }
}

void ProgressMap::FocusOnLastPlayedLevel() {
  game::GameManager* manager = Manager();
  game::PlayerManager* players = Players();
  if (!manager || !players) return;
  const int last = players->GetLastPlayedLevel();
  const std::vector<LevelDefinition>& levels = manager->Levels();
  // The last played level is a catalogue index, not a waypoint index, so it is translated through
  // the level id. An index outside the catalogue leaves the id empty, and the lookup then normally
  // falls back to waypoint 0.
  const std::string levelID =
      last >= 0 && last < static_cast<int>(levels.size()) ? levels[last].levelID : std::string();
  FocusOnWayPoint(GetWaypointIndex(levelID));
}

void ProgressMap::FocusOnWayPoint(int waypointIndex) {
  isFocused = false;
  acceptingInput = false;
  if (waypointIndex < 0 || waypointIndex >= static_cast<int>(waypoints.size())) {
    engine::log::Info("FocusOnWayPoint Failed as its outside range");
    return;
  }
  // Must come before the index changes, as focusedIcon goes by currentFocusWaypointIndex.
  if (ProgressMapIcon* previous = focusedIcon()) previous->Unfocus();
  currentFocusWaypointIndex = waypointIndex;
  ProgressMapIcon* icon = waypoints[waypointIndex].TryGet();
  engine::UISpringPanel* spring = nullptr;
  if (centering_ && icon) {
    // An icon may name another object to be centred in its place.
    engine::SceneObject& target = icon->fakeCenter ? *icon->fakeCenter : icon->object();
    spring = centering_->CenterOnChild(target);
  }
  if (!spring) {
    // Nothing to scroll: the waypoint is in focus at once, or the chart would stay locked.
    FinishedFocusing();
    return;
  }
  // From here the input stays closed until the scroll reports its end.
  spring->OnFinished.Add(this, &ProgressMap::FinishedFocusing);
}

// Reached from the spring's event or straight from FocusOnWayPoint, so the icon is looked up
// afresh by the current index.
void ProgressMap::FinishedFocusing() {
  if (ProgressMapIcon* icon = focusedIcon()) icon->Focus();
  isFocused = true;
  acceptingInput = true;
}

ProgressMapIcon* ProgressMap::focusedIcon() const {
  if (currentFocusWaypointIndex < 0 ||
      currentFocusWaypointIndex >= static_cast<int>(waypoints.size()))
    return nullptr;
  return waypoints[currentFocusWaypointIndex].TryGet();
}

void ProgressMap::SelectLevelInFocus() {
  if (ProgressMapIcon* icon = focusedIcon()) LevelSelected(icon->levelID);
}

void ProgressMap::LevelSelected(const std::string& levelID) {
  game::GameManager* manager = Manager();
  if (!manager) return;
  if (!manager->IsLevelResourceAvailable(levelID)) {
    engine::log::Info("ProgressMap.LevelSelected: Level resource is not available: {}", levelID);
    return;
  }
  // Turns away a choice made during a scroll, and a second one made while the first is still being
  // drawn or started.
  if (!acceptingInput || levelSelectionTriggered) return;
  selectedLevelIndex = manager->GetLevelIndex(levelID);
  if (!manager->IsLevelUnlocked(levelID)) return;
  // GetWaypointIndex answers 0 even for an empty list, where element 0 does not exist, hence the
  // test.
  ProgressMapIcon* icon =
      waypoints.empty() ? nullptr : waypoints[GetWaypointIndex(levelID)].TryGet();
  const bool played =
      icon && icon->levelRecordToDisplay && icon->levelRecordToDisplay->hasBeenPlayed;
  // Flag first: starting a level may disable the map.
  levelSelectionTriggered = true;
  acceptingInput = false;
  // The catalogue's first level and levels already played start at once; any other goes by way of
  // the drawing.
  if (selectedLevelIndex == 0 || played)
    Play(selectedLevelIndex);
  else
    StartWithTheDrawing(levelID);
}

void ProgressMap::StartWithTheDrawing(const std::string& levelID) {
  auto found = pathSegmentDict.find(levelID);
  ProgressMapPathSegment* segment =
      found == pathSegmentDict.end() ? nullptr : found->second.TryGet();
  if (!segment) {
    // No route leads to it on this chart: start without the drawing.
    Play(selectedLevelIndex);
    return;
  }
  segment->object().SetActive(true);
  // Subscribed before the drawing begins, so that a finish reported during the call itself is not
  // missed.
  segment->OnFinishedDrawing.Add(this, &ProgressMap::OnFinishedDrawingPathSegment);
  // With ads supported, the threshold handed over is 0.66 of the line, otherwise the whole of it.
  segment->DrawPathSegment(true, QLConfig::PlatformSupportsAds ? kDrawingThresholdWithAds : 1);
}

void ProgressMap::OnFinishedDrawingPathSegment(ProgressMapPathSegment& segment) {
  // Unsubscribed so that a later drawing of the same segment does not start a level again.
  segment.OnFinishedDrawing.Remove(this, &ProgressMap::OnFinishedDrawingPathSegment);
  Play(selectedLevelIndex);
}

void ProgressMap::Play(int levelIndex) {
  game::GameManager* manager = Manager();
  if (!manager) return;
  // The manager refuses a level while another is starting; the chart then takes input again.
  if (manager->gameState == game::GameManager::GameState::StartingGameState) {
    levelSelectionTriggered = false;
    // If the scroll is still running, the input stays closed here and FinishedFocusing opens it.
    acceptingInput = isFocused;
    return;
  }
  manager->PlayLevel(levelIndex);
}

// The first match wins. A result of 0 can mean the first waypoint or no match, and it is a valid
// index just when the list is not empty.
int ProgressMap::GetWaypointIndex(const std::string& levelID) const {
  for (std::size_t i = 0; i < waypoints.size(); ++i)
    if (waypoints[i] && waypoints[i]->levelID == levelID) return static_cast<int>(i);
  return 0;
}

int ProgressMap::NearestWaypoint(int from, glm::ivec2 direction) const {
  const int count = static_cast<int>(waypoints.size());
  // A zero direction has no length to normalise by, so it is answered before the division.
  if (from < 0 || from >= count || direction == glm::ivec2(0) || !waypoints[from]) return -1;
  const glm::vec2 want = glm::normalize(glm::vec2(direction));
  // In the map's own units, so that the chart's scale and scroll do not matter.
  auto at = [&](const ProgressMapIcon& icon) {
    return glm::vec2(object().InverseTransformPoint(icon.object().position()));
  };
  const glm::vec2 origin = at(*waypoints[from]);
  int best = -1;
  float bestScore = 0;
  for (int i = 0; i < count; ++i) {
    const ProgressMapIcon* icon = waypoints[i].TryGet();
    if (i == from || !icon) continue;
    const glm::vec2 offset = at(*icon) - origin;
    const float ahead = glm::dot(offset, want);
    // As the direction has length 1, the dot product is the distance along it and this cross
    // product the distance to the side.
    const float aside = std::abs(want.x * offset.y - want.y * offset.x);
    if (ahead <= 1.0f || aside > kWidestSideways * ahead) continue;
    const float score = ahead + kSidewaysWeight * aside;
    // The strict comparison leaves a tie with the waypoint that comes first in the list.
    if (best < 0 || score < bestScore) {
      best = i;
      bestScore = score;
    }
  }
  return best;
}

// The binding goes first because DisplayPathSegments reads hasBeenPlayed through the icons'
// records. Waypoints, segments and focus are kept, as the chart itself does not depend on the
// player.
void ProgressMap::PlayerHasChanged() {
  BindToPlayerLevelRecords();
  DisplayWaypoints();
  DisplayPathSegments();
}

}  // namespace game
