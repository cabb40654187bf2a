#pragma once

// A level's waypoint on the sea chart. It is bound to the player's record of that level and to
// the level's catalogue entry, shows one of five looks (locked, unlocked, in focus and unlocked,
// in focus but locked with the reason, coming soon), loads the level's name in the player's
// language, and turns a click into a focus move or the choice of the level.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/core/text/text_database_data.h"

namespace engine {
class UIDragScrollView;
class UILabel;
}  // namespace engine

namespace game {

class ProgressMap;
struct LevelDefinition;
class LevelRecord;

class ProgressMapIcon : public engine::Component {
 public:
  enum class State {
    Locked = 0,
    Unlocked = 1,
    InFocusAndUnlocked = 2,
    InFocusButLocked = 3,
    ComingSoon = 4,
    NotAvailable = 5,
    Hidden = 6,
  };

  int iconIndex = 0;      ///< Place in the map's waypoints, set by the map's binding.
  std::string levelName;  ///< The level's name in the player's language.
  /// The player's own record of the level, not a copy; null until bound.
  LevelRecord* levelRecordToDisplay = nullptr;
  State displayState = State::Locked;
  std::string levelID;                  ///< Replaced by the record's id when a record is assigned.
  bool clickOnIconStartsLevel = false;  ///< A click on the focused unlocked icon starts it.
  TextDatabaseData lockedReasonHierarchyText;   ///< Why: an earlier level is not done yet.
  TextDatabaseData lockedReasonRatingText;      ///< Why: more stars are needed.
  engine::Ref<engine::SceneObject> fakeCenter;  ///< The point the map centres on.

  void Initialize(ProgressMap& progressMap);
  void AssignLevelRecord(LevelRecord& newLevelRecord);
  void Focus();
  void Unfocus();
  void Show(bool isFocus);
  void Hide();
  void UpdateMapIcon();
  void UpdateLevelName();
  void SetDisplayState(State state);
  void OnClick();
  /// The menus' key focus came onto the waypoint or left it.
  void OnSelect(bool selected);

  bool LevelHasBeenSelected() const { return m_levelHasBeenSelected; }
  bool Initialized() const { return m_initialized; }
  std::string LockedReasonText();
  const LevelDefinition* levelDefinition() const { return levelDef; }
  ProgressMap* progressMap() const { return _progressMap.TryGet(); }

  /// A row's lines in the player's language joined for a label, else its English lines.
  static std::string GetLocalisedWidgetText(const TextDatabaseData& text);

  static void Describe(engine::Type<ProgressMapIcon>& type);

 protected:
  void OnEnable() override;

 private:
  engine::Routine LoadLevelName();
  State StateFor(bool inFocus) const;
  void PlaceLockedReason();
  void SetDragging(bool enabled);

  bool m_levelHasBeenSelected = false;
  bool m_initialized = false;
  engine::Ref<ProgressMap> _progressMap;
  engine::Ref<engine::UIDragScrollView> dragScroll_;
  engine::Ref<engine::SceneObject> _lockedIconGameObject;
  engine::Ref<engine::SceneObject> _unlockedIconGameObject;
  engine::Ref<engine::SceneObject> _inFocusAndUnlockedIconGameObject;
  engine::Ref<engine::SceneObject> _InFocusButLockedGameObject;
  engine::Ref<engine::SceneObject> _comingSoonGameObject;
  engine::Ref<engine::UILabel> _lockedReasonLabel;
  const LevelDefinition* levelDef = nullptr;
};

ENUM_NAMES(ProgressMapIcon::State, Locked, Unlocked, InFocusAndUnlocked, InFocusButLocked,
           ComingSoon, NotAvailable, Hidden);

}  // namespace game
