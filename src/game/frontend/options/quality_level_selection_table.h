#pragma once

// The quality pane: one entry per quality level of the game.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class QualityLevelSelectionTable : public engine::Component {
 public:
  int maxEntriesPerColumn = 2;
  bool singleColumn = true;
  engine::Ref<engine::SceneObject> itemPrefab;   ///< Carries a QualityTableItem.
  engine::Ref<engine::SceneObject> closeButton;  ///< Carries key navigation.

  void BuildTable();
  bool initialized() const { return m_initalized; }

  static void Describe(engine::Type<QualityLevelSelectionTable>& type);

 protected:
  void Start() override;

 private:
  engine::Routine Build();

  bool m_initalized = false;
};

}  // namespace game
