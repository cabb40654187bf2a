#include "game/ui/gui_element_factory.h"

#include "engine/content/code_added_types.h"

namespace game {

void GUIElementFactory::Describe(engine::Type<GUIElementFactory>&) {}
REGISTER_COMPONENT(GUIElementFactory, QLObjectPoolManagerBaseClass);
// The GUI system makes its pool for itself as it is created.
ADDED_BY_CODE(GUIElementFactory);

void GUIElementFactory::Start() { SetIsReady(true); }

void GUIElementFactory::PreBuildPool(const std::vector<SpawnObjectData>& poolObjects) {
  for (const SpawnObjectData& entry : poolObjects)
    if (engine::SceneObject* prefab = entry.prefab.TryGet()) PrebuildPool(*prefab, entry.count);
}

}  // namespace game
