/*
 * Builds the high-score rows from the leaderboards service and fades their panel. Show builds at
 * once when the tables are ready; otherwise it puts up an indicator and waits for OnTablesUpdated.
 * Either way Display picks the friends or global table and starts Rebuild, a routine that adds the
 * rows over several frames. Rebuild holds m_refreshInProgress while it works: the rows read it
 * through AllowInteraction to block dragging, and Update reads it to dim the panel.
 */
#include "game/frontend/tables/high_score_table_ui.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_scroll_view.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/systems/game_systems.h"
#include "game/frontend/tables/high_score_table_ui_item.h"
#include "game/frontend/tables/table_rows.h"
#include "game/progress/leader_boards.h"
#include "game/progress/player_manager.h"
#include "game/services/i_social_service.h"

namespace game {

namespace {
constexpr float kFadeRate = 2;  // share of the gap closed per second

template <typename T>
T* Service() {
  return DependencyLocator::Has<T>() ? DependencyLocator::Get<T>() : nullptr;
}
}  // namespace

void HighScoreTableUI::Describe(engine::Type<HighScoreTableUI>& type) {
  type.Field("currentlyDisplayingTable", &HighScoreTableUI::currentlyDisplayingTable)
      .Field("fadedAlpha", &HighScoreTableUI::fadedAlpha, "alpha while hidden or rebuilding")
      .Field("rowPadding", &HighScoreTableUI::rowPadding, "units between rows")
      .Field("delayBetweenRowsWhenBuildinldingTable",
             &HighScoreTableUI::delayBetweenRowsWhenBuildinldingTable,
             "game seconds between two rows")
      .Field("tableHierarchy", &HighScoreTableUI::tableHierarchy)
      .Field("highScoreEntryPrefab", &HighScoreTableUI::highScoreEntryPrefab)
      .Field("highScoreTableGameObject", &HighScoreTableUI::highScoreTableGameObject)
      .Field("refreshWidget", &HighScoreTableUI::refreshWidget, "optional")
      .Field("noConnectiohWidget", &HighScoreTableUI::noConnectiohWidget, "optional")
      .Operation("CycleTroughTables", &HighScoreTableUI::CycleTroughTables)
      .Operation("Show", &HighScoreTableUI::Show)
      .Operation("HideAll", &HighScoreTableUI::HideAll);
}
REGISTER_COMPONENT(HighScoreTableUI, GUIElementSpawnerBaseClass);

void HighScoreTableUI::OnCreate() { Init(); }

void HighScoreTableUI::Init() {
  if (highScoreTableGameObject)
    if (engine::UIPanel* panel = highScoreTableGameObject->GetComponent<engine::UIPanel>())
      m_tablePanel = *panel;
  HideIndicators();
  _leaderBoards = Service<ILeaderBoards>();
  _social = Service<ISocialService>();
  _initialized = true;
}

void HighScoreTableUI::HideIndicators() {
  if (refreshWidget) refreshWidget->SetActive(false);
  if (noConnectiohWidget) noConnectiohWidget->SetActive(false);
}

bool HighScoreTableUI::TablesReady() const {
  return _leaderBoards && _leaderBoards->TablesState() != ILeaderBoards::ContentState::NotReady;
}

void HighScoreTableUI::ResetDisplay() {
  // The routine has to stop before the rows are cleared, or a running Rebuild could add more
  // afterwards. A stopped Rebuild never reaches its last lines, so its flag is reset here by hand.
  StopAllRoutines();
  TableRows::Clear(*this, m_tableEntryInstances);
  m_refreshInProgress = false;
  if (_initialized)
    HideIndicators();
  else
    Init();
  if (m_tablePanel) m_tablePanel->SetAlpha(0);
}

void HighScoreTableUI::Show() {
  m_hidden = false;
  if (_leaderBoards) {
    // Removing before adding keeps a single subscription however often Show is called.
    _leaderBoards->OnTablesUpdated().Remove(this, &HighScoreTableUI::OnTablesReady);
    _leaderBoards->OnTablesUpdated().Add(this, &HighScoreTableUI::OnTablesReady);
  }
  if (TablesReady())
    OnTablesReady();
  else
    ShowRefreshIndicator();
}

void HighScoreTableUI::HideAll() {
  // Finds the panel and looks the services up again, so HideAll also works before OnCreate has
  // run.
  Init();
  m_hidden = true;
  // The panel drops to 0 at once; Update then brings it up to fadedAlpha for as long as m_hidden
  // is set.
  if (m_tablePanel) m_tablePanel->SetAlpha(0);
  HideIndicators();
  if (_leaderBoards)
    _leaderBoards->OnTablesUpdated().Remove(this, &HighScoreTableUI::OnTablesReady);
}

void HighScoreTableUI::ShowRefreshIndicator() {
  const bool online = GameSystems::HasInternet();
  if (noConnectiohWidget) noConnectiohWidget->SetActive(!online);
  if (refreshWidget) refreshWidget->SetActive(online);
}

void HighScoreTableUI::OnTablesReady() {
  // Local has no table of its own here and is built as Global. Display stores the mode it is
  // given, so Local is gone after the first build.
  Display(currentlyDisplayingTable == DisplayMode::Friends ? DisplayMode::Friends
                                                           : DisplayMode::Global);
  // One build per showing.
  if (_leaderBoards)
    _leaderBoards->OnTablesUpdated().Remove(this, &HighScoreTableUI::OnTablesReady);
}

void HighScoreTableUI::DisplayFriendsTable() { Display(DisplayMode::Friends); }
void HighScoreTableUI::DisplayGlobalTable() { Display(DisplayMode::Global); }

void HighScoreTableUI::Display(DisplayMode mode) {
  currentlyDisplayingTable = mode;
  if (_leaderBoards)
    currentTable = mode == DisplayMode::Friends ? _leaderBoards->Boards().friends
                                                : _leaderBoards->Boards().global;
  // Only a build cut short needs the full reset. Otherwise the old rows stay until Rebuild clears
  // them.
  if (m_refreshInProgress) ResetDisplay();
  StopAllRoutines();
  StartRoutine(Rebuild());
  OnRefreshUI.Raise();
}

void HighScoreTableUI::CycleTroughTables() {
  if (!object().active() || !_leaderBoards) return;
  if (currentlyDisplayingTable == DisplayMode::Global) {
    // Friends needs at least two entries; with none or one the global table stays on show.
    if (_leaderBoards->Boards().friends.Size() > 1) DisplayFriendsTable();
  } else if (currentlyDisplayingTable == DisplayMode::Friends) {
    DisplayGlobalTable();
  }
}

HighScoreEntry HighScoreTableUI::LocalPlayerEntry() const {
  HighScoreEntry entry;
  PlayerManager* players = GameSystems::instance ? GameSystems::PlayerManager() : nullptr;
  if (players) {
    entry.playerID = players->GetCurrentPlayerID();
    entry.playerName = players->GetCurrentPlayerName();
  }
  entry.rank = currentTable.localUserRank;
  // The service's score is used only while signed in online. Otherwise the score comes from the
  // player's local progress, and with neither source it keeps the entry's default.
  if (_social && _social->AuthenticationState() == AuthenticationState::AuthenticatedOnline)
    entry.playerScore = _social->GetLocalUserOnlineScore();
  else if (players)
    entry.playerScore = players->GetTotalRatingSymbolCountBasedLevel();
  return entry;
}

engine::Routine HighScoreTableUI::Rebuild() {
  m_refreshInProgress = true;
  // An indicator already put up by Show is left as it is.
  if (!refreshWidget || !refreshWidget->activeSelf()) ShowRefreshIndicator();
  TableRows::Clear(*this, m_tableEntryInstances);
  if (tableHierarchy)
    if (engine::UIScrollView* scroll = tableHierarchy->GetComponent<engine::UIScrollView>())
      scroll->ResetPosition();
  const int count = std::min(currentTable.Size(), kRowsToShow);
  // The prefab and the parent are tested again for each row, because the routine gives up control
  // between rows.
  for (int i = 0; i < count && highScoreEntryPrefab && tableHierarchy; ++i) {
    engine::SceneObject* row =
        InstantiateGUIElement(*highScoreEntryPrefab, glm::vec3(0), glm::quat(1, 0, 0, 0), false);
    // Leaving the loop still runs the lines after it, so the indicators go and the table can be
    // used again.
    if (!row) break;
    m_tableEntryInstances.emplace_back(row);
    TableRows::Place(*row, *tableHierarchy, 0, i, rowPadding);
    // A player ranked below the table's top rows takes the last row.
    const bool playersOwnRow = i == kRowsToShow - 1 && currentTable.localUserRank > kRowsToShow;
    const HighScoreEntry entry = playersOwnRow ? LocalPlayerEntry() : currentTable.entries[i];
    if (HighScoreTableUIItem* item = row->GetComponent<HighScoreTableUIItem>())
      item->Initialize(entry, *this);
    if (delayBetweenRowsWhenBuildinldingTable > 0)
      co_await engine::Seconds(delayBetweenRowsWhenBuildinldingTable);
    // Even with no delay set, at most one row is built per frame, which spreads the cost of the
    // build.
    co_await engine::NextFrame();
  }
  HideIndicators();
  m_refreshInProgress = false;
}

void HighScoreTableUI::Update() {
  if (!m_tablePanel) return;
  const float target = m_hidden || m_refreshInProgress ? fadedAlpha : 1;
  const float alpha = m_tablePanel->alpha;
  if (alpha == target) return;
  // A frame of 0.02 s closes 0.04 of the gap, so a fade from 0.2 to 1 moves to 0.232. From 0.5 s
  // up the share is held at 1, which lands on the target without passing it.
  const float share = std::clamp(kFadeRate * engine::Time::frameTime(), 0.0f, 1.0f);
  const float next = alpha + (target - alpha) * share;
  // Closing a share of the gap would only creep towards the target, so the last 0.01 is jumped and
  // the early return above can take effect.
  m_tablePanel->SetAlpha(std::fabs(target - next) < 0.01f ? target : next);
}

}  // namespace game
