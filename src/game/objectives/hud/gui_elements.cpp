/*
 * Takes HUD elements from the GUI element factory and gives them back, asking the GUI system for
 * the factory at each call.
 */
#include "game/objectives/hud/gui_elements.h"

#include "engine/scene/scene_object.h"
#include "game/ui/gui_element_factory.h"
#include "game/ui/gui_system.h"

namespace game {

engine::SceneObject* CreateGuiElement(engine::SceneObject* prefab) {
  // Tested here because the pose is read from the prefab before the other overload can check it.
  if (!prefab) return nullptr;
  return CreateGuiElement(prefab, prefab->position(), prefab->rotation());
}

engine::SceneObject* CreateGuiElement(engine::SceneObject* prefab, glm::vec3 position,
                                      glm::quat rotation) {
  GUIElementFactory* factory = GUISystem::GUIElementFactory();
  if (!prefab || !factory) return nullptr;
  return factory->CreatePooled(*prefab, position, rotation);
}

void ReturnGuiElement(engine::SceneObject* element) {
  if (!element) return;
  if (GUIElementFactory* factory = GUISystem::GUIElementFactory()) {
    factory->DestroyPooled(element);
  } else {
    // Without a factory there is no pool to return to, so the element is destroyed.
    element->Destroy();
  }
}

}  // namespace game
