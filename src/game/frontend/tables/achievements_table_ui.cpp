/*
 * Builds a scrolling list of achievements one row at a time. RefreshTable restarts the Rebuild
 * routine; it is called on enable, on a change of player or language, and when focus returns with
 * the player signed in. Rebuild and Update share m_refreshInProgress: while it is set Update moves
 * the list's alpha towards fadedAlpha, and afterwards back to 1.
 */
#include "game/frontend/tables/achievements_table_ui.h"

#include <algorithm>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/ui_scroll_view.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/systems/game_systems.h"
#include "game/frontend/tables/achievements_table_ui_item.h"
#include "game/frontend/tables/table_rows.h"
#include "game/progress/achievements.h"
#include "game/progress/player_manager.h"
#include "game/services/i_social_service.h"
#include "game/ui/screen_manager.h"

namespace game {

namespace {
constexpr float kFadeRate = 2;  // share of the gap closed per second
}

void AchievementsTableUI::Describe(engine::Type<AchievementsTableUI>& type) {
  type.Field("delayBetweenRowsWhenBuildinldingTable",
             &AchievementsTableUI::delayBetweenRowsWhenBuildinldingTable,
             "game seconds between two rows")
      .Field("rowPadding", &AchievementsTableUI::rowPadding, "units between rows")
      .Field("leftMargin", &AchievementsTableUI::leftMargin, "units from the safe area's left")
      .Field("fadedAlpha", &AchievementsTableUI::fadedAlpha, "the list's alpha while built")
      .Field("tableHierarchy", &AchievementsTableUI::tableHierarchy)
      .Field("entryPrefab", &AchievementsTableUI::entryPrefab)
      .Field("refreshWidget", &AchievementsTableUI::refreshWidget, "optional")
      .Operation("RefreshTable", &AchievementsTableUI::RefreshTable);
}
REGISTER_COMPONENT(AchievementsTableUI, GUIElementSpawnerBaseClass);

void AchievementsTableUI::OnCreate() {
  // Without a hierarchy both references stay empty, and Rebuild makes no rows.
  if (!tableHierarchy) return;
  if (engine::UIPanel* panel = tableHierarchy->GetComponent<engine::UIPanel>())
    m_tablePanel = *panel;
  if (engine::UIScrollView* scroll = tableHierarchy->GetComponent<engine::UIScrollView>())
    m_scrollView = *scroll;
}

void AchievementsTableUI::OnEnable() {
  RefreshTable();
  PlayerManager::OnPlayerHasChanged.Add(this, &AchievementsTableUI::RefreshTable);
  GameSystems::OnLanguageChanged.Add(this, &AchievementsTableUI::OnLanguageChanged);
}

void AchievementsTableUI::OnDisable() {
  // Both events are static and can outlive this table, so what OnEnable added has to be taken off
  // here.
  PlayerManager::OnPlayerHasChanged.Remove(this, &AchievementsTableUI::RefreshTable);
  GameSystems::OnLanguageChanged.Remove(this, &AchievementsTableUI::OnLanguageChanged);
}

void AchievementsTableUI::OnLanguageChanged() {
  // The rows copy the definitions' texts, so those are put into the new language first, whoever
  // heard of the change before us.
  if (Achievements* achievements = GameSystems::instance ? GameSystems::Achievements() : nullptr)
    achievements->LocalizeAchievements();
  RefreshTable();
}

void AchievementsTableUI::OnFocusChanged(bool hasFocus) {
  if (!hasFocus || !DependencyLocator::Has<ISocialService>()) return;
  ISocialService* social = DependencyLocator::Get<ISocialService>();
  if (social && social->IsAuthenticated()) RefreshTable();
}

void AchievementsTableUI::RefreshTable() {
  // A rebuild still under way would go on adding rows to the list the new one has just cleared.
  StopAllRoutines();
  StartRoutine(Rebuild());
}

engine::Routine AchievementsTableUI::Rebuild() {
  engine::log::Info("AchievementsTableUI RefreshTable");
  m_refreshInProgress = true;
  if (m_scrollView) m_scrollView->SetEnabled(true);
  // Update fades the panel only when there is a refreshWidget, so the alpha is lowered under the
  // same condition; otherwise nothing here would raise it again.
  if (refreshWidget) {
    if (m_tablePanel) m_tablePanel->SetAlpha(fadedAlpha);
    refreshWidget->SetActive(true);
  }
  TableRows::Clear(*this, m_tableEntryInstances);
  Achievements* achievements = GameSystems::instance ? GameSystems::Achievements() : nullptr;
  std::vector<AchievementDefinition> list;
  // Completed achievements come first, then the open ones. Without game systems the list stays
  // empty and the routine runs straight to its end.
  if (achievements) {
    list = achievements->GetCompletedList();
    std::vector<AchievementDefinition> open = achievements->GetUnCompletedList();
    list.insert(list.end(), open.begin(), open.end());
  }
  // Measured once, so all rows of one rebuild share the same left edge.
  const float safeWidth = SafeWidth();
  for (std::size_t i = 0; i < list.size() && entryPrefab && tableHierarchy; ++i) {
    engine::SceneObject* row =
        InstantiateGUIElement(*entryPrefab, glm::vec3(0), glm::quat(1, 0, 0, 0), false);
    if (!row) break;
    // Remembered so that the next rebuild can clear it.
    m_tableEntryInstances.emplace_back(row);
    // The left edge is counted from the middle of the safe area: leftMargin 20 and a width of 1000
    // give -480.
    TableRows::Place(*row, *tableHierarchy, leftMargin - safeWidth / 2, static_cast<int>(i),
                     rowPadding);
    if (AchievementsTableUIItem* item = row->GetComponent<AchievementsTableUIItem>())
      item->Initialize(list[i], *this);
    if (m_scrollView) m_scrollView->ResetPosition();
    if (delayBetweenRowsWhenBuildinldingTable > 0)
      co_await engine::Seconds(delayBetweenRowsWhenBuildinldingTable);
    // At least one frame passes per row, so with no delay 12 rows take 12 frames.
    co_await engine::NextFrame();
  }
  m_refreshInProgress = false;
  if (refreshWidget) refreshWidget->SetActive(false);
}

float AchievementsTableUI::SafeWidth() const {
  if (ScreenManager* screens = ScreenManager::instance.TryGet())
    return screens->VisibleUIRectResolution().x;
  // A menu shown on its own measures its own root.
  const engine::UIRoot* root = object().GetComponentInParent<engine::UIRoot>();
  // A width of 0 places the rows at leftMargin itself.
  return root ? root->width() : 0;
}

void AchievementsTableUI::Update() {
  if (!refreshWidget || !m_tablePanel) return;
  const float target = m_refreshInProgress ? fadedAlpha : 1;
  const float alpha = m_tablePanel->alpha;
  if (alpha == target) return;
  // At 0.02 s a frame the share is 0.04, so 0.5 moves to 0.52 on the way to 1. A frame of half a
  // second or longer gives 1 and lands on the target without overshooting.
  const float share = std::clamp(kFadeRate * engine::Time::frameTime(), 0.0f, 1.0f);
  // Ends within a hair of the target rather than creeping towards it for ever.
  const float next = alpha + (target - alpha) * share;
  // A next value of 0.992 is set to 1, and the equality test above then ends the work.
  m_tablePanel->SetAlpha(std::abs(target - next) < 0.01f ? target : next);
}

}  // namespace game
