#include "game/ui/gui/gui_element_spawner_base_class.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/ui/gui/gui_element_base_class.h"
#include "game/ui/gui_element_factory.h"
#include "game/ui/gui_system.h"

namespace game {

void GUIElementSpawnerBaseClass::Describe(engine::Type<GUIElementSpawnerBaseClass>&) {}
REGISTER_COMPONENT(GUIElementSpawnerBaseClass, engine::Component);

namespace {

engine::SceneObject* Take(engine::SceneObject& prefab, glm::vec3 position, glm::quat rotation) {
  GUIElementFactory* factory = GUISystem::instance ? GUISystem::GUIElementFactory() : nullptr;
  if (factory) return factory->CreatePooled(prefab, position, rotation);
  return &engine::World::Get().Instantiate(prefab, position, rotation);
}

}  // namespace

engine::SceneObject* GUIElementSpawnerBaseClass::InstantiateGUIElement(
    engine::SceneObject& prefab, const std::string& instanceName) {
  engine::SceneObject* instance = Take(prefab, glm::vec3(0), glm::quat(1, 0, 0, 0));
  if (instance) instance->SetName(instanceName);
  return instance;
}

engine::SceneObject* GUIElementSpawnerBaseClass::InstantiateGUIElement(
    engine::SceneObject& prefab, glm::vec3 position, glm::quat rotation,
    bool useViewSpaceCoordinates) {
  if (useViewSpaceCoordinates) {
    GUISystem* gui = GUISystem::instance.TryGet();
    engine::Camera* camera = gui ? gui->uiCamera.TryGet() : nullptr;
    if (!camera) camera = engine::Camera::main();
    if (camera) position = camera->ViewportToWorldPoint(position);
  }
  engine::SceneObject* instance = Take(prefab, position, rotation);
  // The pool may have placed a recycled instance elsewhere.
  if (instance && useViewSpaceCoordinates) instance->SetPosition(position);
  return instance;
}

void GUIElementSpawnerBaseClass::DestroyGUIElement(engine::SceneObject& element) {
  ReturnGUIElement(element, 0);
}

void GUIElementSpawnerBaseClass::DestroyGUIElement(engine::SceneObject& element, float delay) {
  ReturnGUIElement(element, delay);
}

}  // namespace game
