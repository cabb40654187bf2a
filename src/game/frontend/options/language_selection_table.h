#pragma once

// The language pane: one entry per language the game is translated into, built once the text
// table is there.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/core/text/language.h"

namespace game {

class LanguageSelectionTable : public engine::Component {
 public:
  std::vector<Language> languages;
  int maxEntriesPerColumn = 2;
  engine::Ref<engine::SceneObject> itemPrefab;   ///< Carries a LanguageTableItem.
  engine::Ref<engine::SceneObject> closeButton;  ///< Carries key navigation.

  void BuildTable();
  bool initialized() const { return m_initalized; }

  static void Describe(engine::Type<LanguageSelectionTable>& type);

 protected:
  void Start() override;

 private:
  engine::Routine Build();

  bool m_initalized = false;
};

}  // namespace game
