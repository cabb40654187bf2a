#pragma once

// How objectives put notifications and indicators on the HUD: elements come from the GUI
// element pool and go back to it. Without a GUI (a level opened on its own) nothing is shown.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {
class SceneObject;
}

namespace game {

/// An element made from `prefab` at its own pose; none without a template or a GUI.
engine::SceneObject* CreateGuiElement(engine::SceneObject* prefab);
engine::SceneObject* CreateGuiElement(engine::SceneObject* prefab, glm::vec3 position,
                                      glm::quat rotation);
void ReturnGuiElement(engine::SceneObject* element);

}  // namespace game
