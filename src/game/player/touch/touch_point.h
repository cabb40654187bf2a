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

/// Moves a stick's thumb to the centre plus the finger's offset (scaled per axis in the thumb's
/// axes, with a disabled axis held at the centre), no further than `limit` from its parent's
/// origin, and returns the thumb's local (x, y).
glm::vec2 PlaceThumb(engine::SceneObject& thumb, glm::vec3 centre, glm::vec3 offset,
                     glm::vec3 scale, bool holdX, bool holdY, float limit);
/// A thumb offset as -1..1 for a stick of that reach and dead zone.
glm::vec2 NormalizedStick(glm::vec2 local, float limit, float deadZone);
/// The thumb back to the middle of its stick, keeping its depth.
void CentreThumb(engine::SceneObject& thumb, glm::vec3 centre);
/// A quarter of the way towards `fakeInput` times the reach, for demonstrations.
void FakeMoveThumb(engine::SceneObject& thumb, glm::vec2 fakeInput, float limit);

/// The centre of a stick for a new press: under the finger for a stick that centres on a press
/// (then its faded widgets brighten again and the widgets that mark its centre move there), else
/// where its thumb stands.
glm::vec3 PressCentre(const engine::SceneObject& stick, const engine::SceneObject& thumb,
                      bool centerOnPress,
                      const std::vector<engine::Ref<engine::Widget>>& widgetsToFade,
                      const std::vector<engine::Ref<engine::SceneObject>>& widgetsToCenter);

/// Tweens each widget's colour to `color` with its own alpha replaced by `alpha` (or, with
/// `keepColor` false, to white at that alpha) over `seconds`.
void FadeWidgets(const std::vector<engine::Ref<engine::Widget>>& widgets, float alpha,
                 bool keepColor, float seconds, bool easeOut);

}  // namespace game
