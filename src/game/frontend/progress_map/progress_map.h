#pragma once

// The sea chart from which the player picks a level: one waypoint per level, joined by the
// route's segments. It binds each waypoint to the player's record of that level, draws the route
// as far as it has been sailed, keeps one waypoint in focus by scrolling the chart onto it, and
// starts the chosen level. A level chosen for the first time has the stretch of route leading to
// it drawn first, and starts when the line arrives.

#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "game/ui/gui/gui_element_spawner_base_class.h"

namespace game {

class ProgressMapIcon;
class ProgressMapPathSegment;
class UICenterOnChildManual;
class LevelRecord;

class ProgressMap : public GUIElementSpawnerBaseClass {
 public:
  enum class LevelRecordBinding { LinearLevelListToWaypoints = 0, LookUpRefOnIcon = 1 };
  enum class TriggerMode { OnEnable = 0, External = 1 };
  enum class DisplayMode { ShowCurrent = 0, ShowNext = 1, ShowAllUnLocked = 2, ShowAll = 3 };

  int currentFocusWaypointIndex = 0;
  bool isFocused = false;  ///< The scroll onto the focused waypoint has finished.
  /// The segment leading to each waypoint, by the level id at its end.
  std::map<std::string, engine::Ref<ProgressMapPathSegment>> pathSegmentDict;
  /// External: the scene calls UpdateMap and FocusOnLastPlayedLevel itself.
  TriggerMode triggerMode = TriggerMode::OnEnable;
  bool levelSelectionTriggered = false;  ///< Locked until the next enable.
  bool acceptingInput = false;
  LevelRecordBinding levelRecordBinding = LevelRecordBinding::LookUpRefOnIcon;
  DisplayMode displayMode = DisplayMode::ShowAll;
  engine::Ref<engine::SceneObject> pathSegmentPrefab;   ///< Carries a ProgressMapPathSegment.
  std::vector<engine::Ref<ProgressMapIcon>> waypoints;  ///< In hierarchy order.
  int selectedLevelIndex = 0;  ///< Catalogue index of the level chosen last.

  void InitializeMap();
  void UpdateMap();
  void DisplayWaypoints();
  void DisplayPathSegments();
  void FocusOnLastPlayedLevel();
  void FocusOnWayPoint(int waypointIndex);
  void FinishedFocusing();
  void SelectLevelInFocus();
  void LevelSelected(const std::string& levelID);
  /// 0 when no waypoint has that level.
  int GetWaypointIndex(const std::string& levelID) const;
  /// The waypoint nearest to waypoint `from` in a direction ((1, 0) right, (0, 1) up) as the
  /// chart shows them, or -1 when none lies that way.
  int NearestWaypoint(int from, glm::ivec2 direction) const;
  void BindToPlayerLevelRecords();
  ProgressMapIcon* focusedIcon() const;

  static void Describe(engine::Type<ProgressMap>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void BuildPathSegments();
  void ReleasePathSegments();
  void PlayerHasChanged();
  void StartWithTheDrawing(const std::string& levelID);
  void OnFinishedDrawingPathSegment(ProgressMapPathSegment& segment);
  void Play(int levelIndex);

  std::vector<LevelRecord*> levelRecordsToDisplay;
  engine::Ref<UICenterOnChildManual> centering_;
};

ENUM_NAMES(ProgressMap::LevelRecordBinding, LinearLevelListToWaypoints, LookUpRefOnIcon);
ENUM_NAMES(ProgressMap::TriggerMode, OnEnable, External);
ENUM_NAMES(ProgressMap::DisplayMode, ShowCurrent, ShowNext, ShowAllUnLocked, ShowAll);

}  // namespace game
