#pragma once

// The achievements screen's list: the completed achievements first, then the rest, built row by
// row into a scroll view while the list is dimmed. It is built again when the player record or
// the language changes.

#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/ui/gui/gui_element_spawner_base_class.h"

namespace engine {
class UIPanel;
class UIScrollView;
}  // namespace engine

namespace game {

class AchievementsTableUI : public GUIElementSpawnerBaseClass {
 public:
  float delayBetweenRowsWhenBuildinldingTable = 0;  ///< Game seconds between two rows.
  float rowPadding = 10;                            ///< Units between rows.
  float leftMargin = 25;                            ///< Units from the safe area's left edge.
  float fadedAlpha = 0.2f;                          ///< The list's alpha while it is built.
  engine::Ref<engine::SceneObject> tableHierarchy;  ///< Holds the rows; a panel and scroll view.
  engine::Ref<engine::SceneObject> entryPrefab;     ///< Carries an AchievementsTableUIItem.
  engine::Ref<engine::SceneObject> refreshWidget;   ///< Optional.

  void RefreshTable();
  bool AllowInteraction() const { return !m_refreshInProgress; }
  const std::vector<engine::Ref<engine::SceneObject>>& rows() const {
    return m_tableEntryInstances;
  }

  static void Describe(engine::Type<AchievementsTableUI>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFocusChanged(bool hasFocus) override;
  void Update() override;

 private:
  void OnLanguageChanged();
  engine::Routine Rebuild();
  /// Units across the safe area, in which the rows keep their left margin.
  float SafeWidth() const;

  std::vector<engine::Ref<engine::SceneObject>> m_tableEntryInstances;
  bool m_refreshInProgress = false;
  engine::Ref<engine::UIPanel> m_tablePanel;
  engine::Ref<engine::UIScrollView> m_scrollView;
};

}  // namespace game
