#pragma once

// Where on the HUD the player's finger (or the mouse) is: the pointer's view position mapped
// into the world space of the UI tree that holds a widget.

#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
class Widget;
}  // namespace engine

namespace game {

/// The pointer in world space, on the plane of the UI root above `widget` (depth 0).
glm::vec3 TouchPoint(const engine::SceneObject& widget);

/// Tweens each widget's colour to `color` with its own alpha replaced by `alpha` (or, with
/// `keepColor` false, to white at that alpha) over `seconds`.
void FadeWidgets(const std::vector<engine::Ref<engine::Widget>>& widgets, float alpha,
                 bool keepColor, float seconds, bool easeOut);

}  // namespace game
