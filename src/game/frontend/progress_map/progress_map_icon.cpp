/*
 * Keeps one waypoint's look in step with its level's availability, its unlock state and the map's
 * focus. Initialize finds the child looks and resets the state to Locked, so it belongs before
 * AssignLevelRecord, which supplies the levelDef that Focus, Unfocus and UpdateMapIcon need. Those
 * three choose a state through StateFor and apply it through SetDisplayState, which also fills in
 * and places the locked reason. Clicks are judged by the displayState left by that path and go on
 * to the map, as a focus move or as the chosen level.
 */
#include "game/frontend/progress_map/progress_map_icon.h"

#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_drag_scroll_view.h"
#include "engine/widgets/ui_event_system.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/widget.h"
#include "game/core/config/ql_config.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/level_definition.h"
#include "game/core/systems/game_systems.h"
#include "game/core/text/text_database.h"
#include "game/frontend/progress_map/progress_map.h"
#include "game/progress/level_record.h"
#include "game/ui/labels/ql_widget_utils.h"

namespace game {

namespace {
using Availability = LevelDefinition::Availability;
using Criteria = LevelDefinition::UnlockCriteria;

// Null until GameSystems has an instance, so callers test the result before using it.
game::GameManager* Manager() {
  return GameSystems::instance ? GameSystems::GameManager() : nullptr;
}

// With no manager a level counts as locked.
bool Unlocked(const std::string& levelID) {
  game::GameManager* manager = Manager();
  return manager && manager->IsLevelUnlocked(levelID);
}

engine::Ref<engine::SceneObject> Child(engine::SceneObject& parent, const char* name) {
  return engine::Ref<engine::SceneObject>(parent.FindChild(name));
}
}  // namespace

void ProgressMapIcon::Describe(engine::Type<ProgressMapIcon>& type) {
  type.Field("iconIndex", &ProgressMapIcon::iconIndex, "set by the map")
      .Field("levelName", &ProgressMapIcon::levelName, "filled from the text database")
      .Field("displayState", &ProgressMapIcon::displayState)
      .Field("levelID", &ProgressMapIcon::levelID)
      .Field("clickOnIconStartsLevel", &ProgressMapIcon::clickOnIconStartsLevel,
             "a click on the focused unlocked icon starts the level")
      .Field("lockedReasonHierarchyText", &ProgressMapIcon::lockedReasonHierarchyText)
      .Field("lockedReasonRatingText", &ProgressMapIcon::lockedReasonRatingText)
      .Field("fakeCenter", &ProgressMapIcon::fakeCenter, "the point the map centres on")
      .Operation("OnClick", &ProgressMapIcon::OnClick)
      .Operation("OnSelect", &ProgressMapIcon::OnSelect)
      .Operation("Focus", &ProgressMapIcon::Focus)
      .Operation("Unfocus", &ProgressMapIcon::Unfocus)
      .Operation("Hide", &ProgressMapIcon::Hide)
      .Operation("UpdateMapIcon", &ProgressMapIcon::UpdateMapIcon);
}
REGISTER_COMPONENT(ProgressMapIcon, engine::Component);

void ProgressMapIcon::Initialize(ProgressMap& progressMap) {
  _progressMap = progressMap;
  if (engine::UIDragScrollView* drag = object().GetComponent<engine::UIDragScrollView>())
    dragScroll_ = *drag;
  // The looks are found by child name, so renaming a child in the scene breaks the link.
  // SetDisplayState skips a look whose ref is empty.
  _lockedIconGameObject = Child(object(), "Locked");
  _unlockedIconGameObject = Child(object(), "Unlocked");
  _inFocusAndUnlockedIconGameObject = Child(object(), "InFocusAndUnlocked");
  _InFocusButLockedGameObject = Child(object(), "InFocusButLocked");
  _comingSoonGameObject = Child(object(), "ComingSoon");
  // Cleared first, so that a repeated Initialize cannot keep a label from an earlier look when the
  // search below finds none.
  _lockedReasonLabel = {};
  if (_InFocusButLockedGameObject)
    if (engine::SceneObject* reason = _InFocusButLockedGameObject->FindChild("Locked_Reason_Label"))
      if (engine::UILabel* label = reason->GetComponent<engine::UILabel>())
        _lockedReasonLabel = *label;
  m_levelHasBeenSelected = false;
  SetDisplayState(State::Locked);
  SetDragging(true);
  // Set last: OnEnable refreshes the icon only once the refs above are in place.
  m_initialized = true;
}

void ProgressMapIcon::AssignLevelRecord(LevelRecord& newLevelRecord) {
  // Only the address is kept, so the record must outlive its binding to this icon.
  levelRecordToDisplay = &newLevelRecord;
  levelID = newLevelRecord.levelID;
  game::GameManager* manager = Manager();
  // If the lookup fails, the record and levelID stay bound but levelDef is null, and Focus,
  // Unfocus and UpdateMapIcon then log and leave the look as it was.
  levelDef = manager ? manager->GetLevelDefinition(levelID) : nullptr;
  if (!levelDef) {
    engine::log::Info("AssignLevelRecord failed, no leveldDf for: {}", levelID);
    return;
  }
  if (object().active()) UpdateLevelName();
}

void ProgressMapIcon::UpdateLevelName() {
  // On an inactive object nothing starts here; OnEnable calls this again, so the name is loaded
  // then.
  if (levelRecordToDisplay && object().active()) StartRoutine(LoadLevelName());
}

engine::Routine ProgressMapIcon::LoadLevelName() {
  while (!TextDatabase::IsReady()) co_await engine::NextFrame();
  // The key is built after the wait, from the levelID of that moment: "Reef" gives
  // "LevelName_Reef". An empty result keeps the earlier levelName.
  std::vector<std::string> lines = TextDatabase::Instance->GetLocalizedText("LevelName_" + levelID);
  if (!lines.empty()) levelName = QLWidgetUtils::FormatTextArrayToWidgetLabel(lines);
}

// Reads levelDef without a check, so callers must rule out null first. Focus and unlocking matter
// only for an Available level: focused but not unlocked gives InFocusButLocked, while a ComingSoon
// level stays ComingSoon with or without focus.
ProgressMapIcon::State ProgressMapIcon::StateFor(bool inFocus) const {
  switch (levelDef->availability) {
    case Availability::Available:
      if (Unlocked(levelID)) return inFocus ? State::InFocusAndUnlocked : State::Unlocked;
      return inFocus ? State::InFocusButLocked : State::Locked;
    case Availability::ComingSoon:
      return State::ComingSoon;
    case Availability::NotAvailable:
      return State::NotAvailable;
  }
  return State::NotAvailable;
}

void ProgressMapIcon::Unfocus() {
  if (!levelDef) {
    engine::log::Error("ProgressMapIcon, Un-Focus Error no LevelDef: {}", object().name());
    return;
  }
  SetDisplayState(StateFor(false));
}

void ProgressMapIcon::Focus() {
  if (!levelDef) {
    engine::log::Error("ProgressMapIcon, Focus Error no LevelDef");
    return;
  }
  SetDisplayState(StateFor(true));
}

void ProgressMapIcon::UpdateMapIcon() {
  if (!levelRecordToDisplay) {
    engine::log::Info("UpdateMapIcon Failed, No LevelRecord");
    return;
  }
  if (!levelDef) {
    engine::log::Info("UpdateMapIcon Failed, No levelDef");
    return;
  }
  UpdateLevelName();
  ProgressMap* map = _progressMap.TryGet();
  // The index is checked against both ends before it is used, so -1 or an index past the list
  // means no focus. The icon then compares itself with the waypoint there instead of relying on
  // iconIndex.
  const bool inFocus = map && map->currentFocusWaypointIndex >= 0 &&
                       map->currentFocusWaypointIndex < static_cast<int>(map->waypoints.size()) &&
                       map->waypoints[map->currentFocusWaypointIndex].TryGet() == this;
  SetDisplayState(StateFor(inFocus));
}

// The caller's isFocus settles the final look here, whereas UpdateMapIcon works it out from the
// map's focus index.
void ProgressMapIcon::Show(bool isFocus) {
  object().SetActive(true);
  if (isFocus)
    Focus();
  else
    Unfocus();
}

// Hidden matches none of the five looks, so all of them go off while the object itself stays
// active.
void ProgressMapIcon::Hide() {
  object().SetActive(true);
  SetDisplayState(State::Hidden);
}

void ProgressMapIcon::OnEnable() {
  // Each enable forgets an earlier choice, so LevelHasBeenSelected speaks only for the time since
  // then.
  m_levelHasBeenSelected = false;
  UpdateLevelName();
  if (m_initialized) UpdateMapIcon();
}

void ProgressMapIcon::SetDragging(bool enabled) {
  if (dragScroll_) dragScroll_->SetEnabled(enabled);
}

// At most one look is on after this, since each is compared with the same state. ComingSoon,
// NotAvailable and Hidden leave dragging as the state before set it.
void ProgressMapIcon::SetDisplayState(State state) {
  displayState = state;
  auto show = [](const engine::Ref<engine::SceneObject>& look, bool on) {
    if (look) look->SetActive(on);
  };
  show(_lockedIconGameObject, state == State::Locked);
  show(_unlockedIconGameObject, state == State::Unlocked);
  show(_inFocusAndUnlockedIconGameObject, state == State::InFocusAndUnlocked);
  show(_InFocusButLockedGameObject, state == State::InFocusButLocked);
  show(_comingSoonGameObject, state == State::ComingSoon);
  switch (state) {
    case State::Locked:
    case State::Unlocked:
      SetDragging(true);
      break;
    case State::InFocusAndUnlocked:
    case State::InFocusButLocked:
      // A drag on the focused level would scroll it away from under the player's finger.
      SetDragging(false);
      break;
    default:
      break;
  }
  // PlaceLockedReason uses the label without testing it, so its call must stay behind this check.
  if (state == State::InFocusButLocked && _lockedReasonLabel) {
    _lockedReasonLabel->SetText(LockedReasonText());
    PlaceLockedReason();
  }
}

namespace {
// A box in the chart's own units.
struct Box {
  glm::vec2 low;
  glm::vec2 high;
  bool Meets(const Box& other) const {
    // Strict comparisons let boxes touch: one ending at x = 10 does not meet one starting at x =
    // 10. Both axes must overlap for a hit.
    return glm::all(glm::lessThan(low, other.high)) && glm::all(glm::lessThan(other.low, high));
  }
};

// The reason's plate keeps this far from the waypoint's focus ring and from the chart's edge.
constexpr float kPlateGap = 8;
constexpr float kChartMargin = 18;
// Half the size of a waypoint's disc, and of the ring round the one in focus.
constexpr float kDiscHalf = 46;
constexpr float kFocusHalf = 62;
// Each further try stands the plate this much further out.
constexpr float kPlateStep = 36;
// Steps 0 to 4 add 0, 36, 72, 108 and 144 units to the distance.
constexpr int kPlateTries = 5;

// Where on the chart `object` is, in the map's units.
glm::vec2 OnMap(const engine::SceneObject& map, const engine::SceneObject& object,
                glm::vec2 local = glm::vec2(0)) {
  // Goes through world space, so the object may sit at any depth below the map or elsewhere; the z
  // part is dropped.
  return glm::vec2(map.InverseTransformPoint(object.TransformPoint({local.x, local.y, 0})));
}

// What a waypoint puts on the chart: its disc, the letters of its name and its row of stars.
void AddPrints(const engine::SceneObject& map, engine::SceneObject& icon, float discHalf,
               std::vector<Box>& prints) {
  const glm::vec2 at = OnMap(map, icon);
  // A square stands in for the round disc: at (100, 50) with half 46 it runs from (54, 4) to (146,
  // 96).
  prints.push_back({at - glm::vec2(discHalf), at + glm::vec2(discHalf)});
  if (engine::SceneObject* name = icon.FindChild("Name"); name && name->active())
    if (engine::UILabel* label = name->GetComponent<engine::UILabel>())
      for (const engine::CharacterBox& c : label->characterBoxes())
        prints.push_back({OnMap(map, *name, c.bottomLeft), OnMap(map, *name, c.topRight)});
  if (engine::SceneObject* stars = icon.FindChild("Stars"); stars && stars->active())
    if (const engine::Widget* row = stars->GetComponent<engine::Widget>()) {
      const glm::vec2 half(row->width / 2.0f, row->height / 2.0f);
      const glm::vec2 centre = OnMap(map, *stars);
      prints.push_back({centre - half, centre + half});
    }
}
}  // namespace

void ProgressMapIcon::PlaceLockedReason() {
  // The plate stands beside the waypoint, below it if there is room, else above, to a side or
  // corner, a little further out each time, wherever it covers no waypoint's disc, name or stars
  // and stays on the chart: names differ in length from one language to the next.
  ProgressMap* map = _progressMap.TryGet();
  engine::SceneObject* plate = _InFocusButLockedGameObject
                                   ? _InFocusButLockedGameObject->FindChild("Locked_Reason_Plate")
                                   : nullptr;
  const engine::Widget* plateWidget = plate ? plate->GetComponent<engine::Widget>() : nullptr;
  const engine::Widget* chart = map ? map->object().GetComponent<engine::Widget>() : nullptr;
  // Without a map, a plate widget or a chart widget the plate and label keep their present
  // positions.
  if (!map || !plateWidget || !chart) return;
  const engine::SceneObject& on = map->object();
  std::vector<Box> prints;
  // This icon is included too, with its larger focus ring, so the plate also keeps off its own
  // waypoint.
  for (const engine::Ref<ProgressMapIcon>& waypoint : map->waypoints)
    if (waypoint)
      AddPrints(on, waypoint->object(), waypoint.TryGet() == this ? kFocusHalf : kDiscHalf, prints);
  // Positions are measured from the chart's centre, hence the halves: a 1000 by 600 chart allows
  // 482 by 282 each way after the margin.
  const glm::vec2 chartHalf = glm::vec2(chart->width, chart->height) / 2.0f - kChartMargin;
  const glm::vec2 half(plateWidget->width / 2.0f, plateWidget->height / 2.0f);
  const glm::vec2 at = OnMap(on, object());
  const glm::vec2 sides[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  // Used when none of the 8 sides times 5 steps is clear: straight below, at 62 + 8 + half the
  // plate's height, so 100 units down for a plate 60 high. This fallback is not clamped to the
  // chart.
  glm::vec2 chosen(0, -(kFocusHalf + kPlateGap + half.y));
  for (int step = 0; step < kPlateTries; ++step) {
    for (const glm::vec2 side : sides) {
      // For a plate 160 by 60, the left side at step 1 gives x = -(62 + 8 + 80 + 36) = -186 and y
      // = 0.
      glm::vec2 offset = side * (glm::vec2(kFocusHalf + kPlateGap) + half +
                                 glm::vec2(kPlateStep * static_cast<float>(step)));
      // Near the chart's edge the plate slides along its side of the waypoint, in off the edge.
      offset = glm::clamp(at + offset, -chartHalf + half, chartHalf - half) - at;
      const Box box{at + offset - half, at + offset + half};
      const bool onChart = glm::all(glm::greaterThanEqual(box.low, -chartHalf)) &&
                           glm::all(glm::lessThanEqual(box.high, chartHalf));
      bool clear = onChart;
      // Sliding in from the edge can push the plate back over its own waypoint; that waypoint's
      // prints are in the list, so such a spot is refused.
      for (const Box& print : prints) clear = clear && !box.Meets(print);
      if (clear) {
        chosen = offset;
        // The break leaves only the inner loop; raising step to the limit ends the outer one, so
        // the first clear spot in the order of sides wins.
        step = kPlateTries;
        break;
      }
    }
  }
  // The offset is in the chart's units; the plate and its label share the look's own.
  const glm::vec3 local = _InFocusButLockedGameObject->InverseTransformPoint(
      on.TransformPoint({at.x + chosen.x, at.y + chosen.y, 0}));
  plate->SetLocalPosition(local);
  // Plate and label get the same point, so the text moves with its plate.
  _lockedReasonLabel->object().SetLocalPosition(local);
}

void ProgressMapIcon::OnClick() {
  ProgressMap* map = _progressMap.TryGet();
  // Once a level selection is under way, further clicks neither move the focus nor choose again.
  if (!map || map->levelSelectionTriggered) return;
  switch (displayState) {
    case State::Locked:
    case State::Unlocked:
      map->FocusOnWayPoint(iconIndex);
      return;
    case State::InFocusAndUnlocked: {
      game::GameManager* manager = Manager();
      // ByPassUnlocking is tested first and needs no manager; otherwise the level's resources and
      // its availability to play must both be confirmed.
      const bool playable =
          QLConfig::ByPassUnlocking || (manager && manager->IsLevelResourceAvailable(levelID) &&
                                        manager->IsLevelAvailableToPlay(levelID));
      if (playable) m_levelHasBeenSelected = true;
      // The map is told only if clickOnIconStartsLevel is set; the flag above is recorded
      // regardless of that setting.
      if (clickOnIconStartsLevel) map->LevelSelected(levelID);
      return;
    }
    // A focused locked icon, and one that is coming soon, not available or hidden, ignores the
    // click.
    default:
      return;
  }
}

void ProgressMapIcon::OnSelect(bool selected) {
  // The pointer's press selects the waypoint it lands on; the keys that follow belong to the
  // chart, which moves the focus between its waypoints.
  ProgressMap* map = _progressMap.TryGet();
  if (selected && map && engine::UiEventSystem::Exists())
    engine::UiEventSystem::Get().SetSelected(&map->object());
}

std::string ProgressMapIcon::LockedReasonText() {
  // Looks the definition up again if binding found none, and keeps it for later calls; if there is
  // still none the reason is empty.
  if (!levelDef)
    if (game::GameManager* manager = Manager()) levelDef = manager->GetLevelDefinition(levelID);
  if (!levelDef) return {};
  switch (levelDef->unlockingCriteria) {
    case Criteria::Rating:
      return GetLocalisedWidgetText(lockedReasonRatingText);
    case Criteria::Hierarchy:
      return GetLocalisedWidgetText(lockedReasonHierarchyText);
    case Criteria::HierarchyAndRating: {
      // With the earlier level done, what is missing is the stars.
      game::GameManager* manager = Manager();
      // Without a manager the earlier level counts as not done, so the hierarchy text is chosen.
      const bool hierarchyDone = manager && manager->CheckHierarchyUnlock(levelID);
      return GetLocalisedWidgetText(hierarchyDone ? lockedReasonRatingText
                                                  : lockedReasonHierarchyText);
    }
    case Criteria::AlwaysUnlocked:
      return "Always Unlocked";
  }
  return {};
}

std::string ProgressMapIcon::GetLocalisedWidgetText(const TextDatabaseData& text) {
  TextDatabase* database = TextDatabase::Instance.get();
  // No database, an empty FieldID or an id without a localized text each lead to the English
  // lines.
  if (database && !text.FieldID.empty() && database->HasLocalizedText(text.FieldID))
    return QLWidgetUtils::FormatTextArrayToWidgetLabel(database->GetLocalizedText(text.FieldID));
  return QLWidgetUtils::FormatTextArrayToWidgetLabel(text.English);
}

}  // namespace game
