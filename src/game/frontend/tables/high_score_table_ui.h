#pragma once

// The high-score table: the game service's global (or friends) table of stars, ten rows at most,
// with the player's own row highlighted and put in as the tenth when the player ranks lower. It
// dims while hidden or rebuilding.

#include <vector>

#include "engine/scene/enum.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/progress/high_score_data.h"
#include "game/ui/gui/gui_element_spawner_base_class.h"

namespace engine {
class UIPanel;
}

namespace game {

class ILeaderBoards;
class ISocialService;

class HighScoreTableUI : public GUIElementSpawnerBaseClass {
 public:
  enum class DisplayMode { Local = 0, Friends = 1, Global = 2 };
  static constexpr int kRowsToShow = 10;

  DisplayMode currentlyDisplayingTable = DisplayMode::Local;
  HighScoretable currentTable;
  float fadedAlpha = 0.2f;  ///< The table's alpha while hidden or rebuilding.
  float rowPadding = 5;     ///< Units between rows.
  float delayBetweenRowsWhenBuildinldingTable = 0;  ///< Game seconds between two rows.
  engine::Ref<engine::SceneObject> tableHierarchy;  ///< Holds the rows; carries the scroll view.
  engine::Ref<engine::SceneObject> highScoreEntryPrefab;      ///< Carries a HighScoreTableUIItem.
  engine::Ref<engine::SceneObject> highScoreTableGameObject;  ///< Carries the table's panel.
  engine::Ref<engine::SceneObject> refreshWidget;             ///< Optional.
  engine::Ref<engine::SceneObject> noConnectiohWidget;        ///< Optional.

  /// Raised after the table switched between friends and global.
  engine::Event<> OnRefreshUI;

  void ResetDisplay();
  void Show();
  void HideAll();
  void DisplayFriendsTable();
  void DisplayGlobalTable();
  void CycleTroughTables();
  bool AllowInteraction() const { return !m_refreshInProgress; }
  bool TablesReady() const;
  const std::vector<engine::Ref<engine::SceneObject>>& rows() const {
    return m_tableEntryInstances;
  }

  static void Describe(engine::Type<HighScoreTableUI>& type);

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  void Init();
  void ShowRefreshIndicator();
  void HideIndicators();
  void OnTablesReady();
  void Display(DisplayMode mode);
  HighScoreEntry LocalPlayerEntry() const;
  engine::Routine Rebuild();

  std::vector<engine::Ref<engine::SceneObject>> m_tableEntryInstances;
  ILeaderBoards* _leaderBoards = nullptr;
  ISocialService* _social = nullptr;
  engine::Ref<engine::UIPanel> m_tablePanel;
  bool _initialized = false;
  bool m_refreshInProgress = false;
  bool m_hidden = false;
};

ENUM_NAMES(HighScoreTableUI::DisplayMode, Local, Friends, Global);

}  // namespace game
