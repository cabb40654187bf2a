#pragma once

// The table of a result screen: the level's primary and bonus objectives, each under its
// heading, with how each went, and the level's stars below them. Rows are pooled UI elements,
// rebuilt every time the screen is shown.

#include <vector>

#include "engine/scene/ref.h"
#include "game/objectives/objectives/player_objective_record.h"
#include "game/ui/gui/gui_element_spawner_base_class.h"

namespace game {

class PlayerObjectivesTable : public GUIElementSpawnerBaseClass {
 public:
  engine::Ref<engine::SceneObject> ObjectiveRecordDisplayPrefab;
  engine::Ref<engine::SceneObject> ObjectiveCategoryHeaderPrefab;
  engine::Ref<engine::SceneObject> starRatingPrefab;  ///< Optional.

  static void Describe(engine::Type<PlayerObjectivesTable>& type);

 protected:
  void OnEnable() override;

 private:
  std::vector<PlayerObjectiveRecord> Records() const;
  void AddRow(engine::SceneObject* prefab, const std::string& name, engine::SceneObject*& row);
};

}  // namespace game
