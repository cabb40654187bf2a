#include "game/ui/gui_element_factory.h"

namespace game {

void GUIElementFactory::Describe(engine::Type<GUIElementFactory>&) {}
REGISTER_COMPONENT(GUIElementFactory, QLObjectPoolManagerBaseClass);

void GUIElementFactory::Start() { SetIsReady(true); }

void GUIElementFactory::PreBuildPool(const std::vector<SpawnObjectData>& poolObjects) {
  for (const SpawnObjectData& entry : poolObjects)
    if (engine::SceneObject* prefab = entry.prefab.TryGet()) PrebuildPool(*prefab, entry.count);
}

}  // namespace game
