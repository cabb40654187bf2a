/*
 * Sets rows out downwards under a table and destroys them again through the spawner that owns
 * them.
 */
#include "game/frontend/tables/table_rows.h"

#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_collider.h"
#include "game/ui/gui/gui_element_spawner_base_class.h"

namespace game {

void TableRows::Place(engine::SceneObject& row, engine::SceneObject& table, float x, int index,
                      float padding) {
  const engine::UiCollider* collider = row.GetComponent<engine::UiCollider>();
  // A row without a collider counts as 0 high. With height 60 and padding 5, index 2 sits at y =
  // -130.
  const float height = collider ? collider->box().height : 0;
  const glm::quat rotation = row.localRotation();
  const glm::vec3 scale = row.localScale();
  // Rotation and scale are read before this and written back after it, so the row keeps its own.
  row.SetParent(&table, false);
  row.SetLocalPosition({x, -(height + padding) * static_cast<float>(index), 0});
  row.SetLocalRotation(rotation);
  row.SetLocalScale(scale);
}

void TableRows::Clear(GUIElementSpawnerBaseClass& owner,
                      std::vector<engine::Ref<engine::SceneObject>>& rows) {
  // Rows already gone or being destroyed are skipped, so none is destroyed twice.
  for (const engine::Ref<engine::SceneObject>& row : rows)
    if (engine::SceneObject* live = row.TryGet(); live && !live->destroying())
      owner.DestroyGUIElement(*live);
  rows.clear();
}

}  // namespace game
