/*
 * Redraws the whole instrument each frame in LateUpdate from three sources: the sight's rest
 * point, the mouse device and the pointer's position. The object itself is moved to the rest
 * point, so the dot and line are laid out as offsets from there in UI units. Data also flows back,
 * as the rest point is written into the device before its stick is read. LayTether is static and
 * works only from its arguments.
 */
#include "game/ui/aiming/mouse_stick_display.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/input/input.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/widget.h"
#include "game/player/devices/ql_mouse_joystick.h"
#include "game/ui/aiming/vehicle_forward_aim.h"
#include "game/ui/screen_manager.h"

namespace game {

void MouseStickDisplay::Describe(engine::Type<MouseStickDisplay>& type) {
  type.Field("neutral", &MouseStickDisplay::neutral)
      .Field("reach", &MouseStickDisplay::reach)
      .Field("pointer", &MouseStickDisplay::pointer)
      .Field("tether", &MouseStickDisplay::tether)
      .Field("tetherGap", &MouseStickDisplay::tetherGap, "UI units")
      .Field("tetherAlpha", &MouseStickDisplay::tetherAlpha, "0..1")
      .Field("restColour", &MouseStickDisplay::restColour)
      .Field("steeringColour", &MouseStickDisplay::steeringColour)
      .Field("steeringScale", &MouseStickDisplay::steeringScale)
      .Field("reachRestAlpha", &MouseStickDisplay::reachRestAlpha, "0..1")
      .Field("reachSteeringAlpha", &MouseStickDisplay::reachSteeringAlpha, "0..1");
}
REGISTER_COMPONENT(MouseStickDisplay, QLInputDeviceGUI);

void MouseStickDisplay::LateUpdate() {
  auto* widget = object().GetComponent<engine::Widget>();
  auto* mouse = dynamic_cast<QLMouseJoystick*>(connectedInputDevice.TryGet());
  const VehicleForwardAim* sight = VehicleForwardAim::current.TryGet();
  const ScreenManager* screens = ScreenManager::instance.TryGet();
  const std::optional<glm::vec2> rest = sight ? sight->RestViewportPoint() : std::nullopt;
  // `rest` has a value only when `sight` was found, so testing it first is what allows `sight` to
  // be followed here.
  const bool shown = mouse && screens && rest && sight->underPlayerControl();
  if (widget) widget->SetAlpha(shown ? 1.0f : 0.0f);
  // Being out of the player's control hides the widget but does not stop here, so the device's
  // neutral point and the layout stay up to date for when control returns.
  if (!mouse || !screens || !rest) return;
  // Must come before ConvertMouseToJoystickSpace below, so that the device has this frame's rest
  // point when it is asked for the stick.
  mouse->neutralPoint = *rest;

  const glm::vec2 gui = screens->VisibleUIRectResolution();
  // The rest point is a share of the view: (0.5, 0.6) on a UI of 1920 by 1080 gives (960, 648).
  // Depth is kept as it was.
  object().SetLocalPosition({rest->x * gui.x, rest->y * gui.y, object().localPosition().z});
  // With aspect correction the reach is a share of the height both ways, a circle on the
  // screen; without it, of the width and the height, drawn as the circle of the height.
  const float radius = mouse->fullDeflection * gui.y;
  const glm::vec3 stick = mouse->ConvertMouseToJoystickSpace();
  const bool steering = stick.x != 0 || stick.y != 0;
  if (engine::SceneObject* ring = reach.TryGet())
    if (auto* sprite = ring->GetComponent<engine::Widget>()) {
      // The radius is doubled into a width: a full deflection of 0.25 on a height of 1080 gives
      // 270, and a ring 540 across.
      const int size = static_cast<int>(std::lround(2 * radius));
      if (sprite->width != size || sprite->height != size) sprite->SetSize(size, size);
      sprite->SetAlpha(steering ? reachSteeringAlpha : reachRestAlpha);
    }
  if (engine::SceneObject* dot = pointer.TryGet()) {
    glm::vec2 at{0};
    if (engine::Input::Exists()) {
      const engine::Input& input = engine::Input::Get();
      const glm::vec2 view = input.viewPixels();
      // Pixels become a share of the view, then an offset in UI units: a pointer at (960, 360) in
      // 1280 by 720, with the rest at (0.5, 0.5) and a UI of 1920 by 1080, gives (480, 0). Without
      // input or with an empty view the dot stays at the rest.
      if (view.x > 0 && view.y > 0) at = (input.mousePosition() / view - *rest) * gui;
    }
    // The stick goes no farther than its reach, and so the dot.
    const float length = glm::length(at);
    // Shortens the offset but keeps its direction: (480, 0) with a radius of 270 becomes (270, 0).
    if (length > radius && length > 0) at *= radius / length;
    dot->SetLocalPosition({at.x, at.y, dot->localPosition().z});
    const float scale = steering ? steeringScale : 1.0f;
    dot->SetLocalScale({scale, scale, 1});
    if (auto* sprite = dot->GetComponent<engine::Widget>())
      sprite->SetColor(steering ? steeringColour : restColour);
    if (engine::SceneObject* line = tether.TryGet())
      LayTether(*line, at, steering, tetherGap, tetherAlpha);
  }
}

void MouseStickDisplay::LayTether(engine::SceneObject& line, glm::vec2 dot, bool steering,
                                  float gap, float alpha) {
  auto* sprite = line.GetComponent<engine::Widget>();
  if (!sprite) return;
  // The gap is taken off both ends: a dot 270 away with a gap of 10 leaves a line of 250. Below
  // one unit, or with a negative result when the gaps overlap, the line is hidden.
  const float length = glm::length(dot) - 2 * gap;
  if (!steering || length < 1) {
    sprite->SetAlpha(0);
    return;
  }
  const glm::vec2 middle = dot * 0.5f;
  line.SetLocalPosition({middle.x, middle.y, line.localPosition().z});
  // Turns the line's width along the direction of the dot; a dot straight up the y axis gives a
  // quarter turn.
  line.SetLocalRotation(glm::angleAxis(std::atan2(dot.y, dot.x), glm::vec3(0, 0, 1)));
  const int width = static_cast<int>(std::lround(length));
  if (sprite->width != width) sprite->SetSize(width, sprite->height);
  sprite->SetAlpha(alpha);
}

}  // namespace game
