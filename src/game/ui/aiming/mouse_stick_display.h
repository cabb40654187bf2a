#pragma once

// The mouse's stick on the HUD, drawn round the sight so that the three read as one instrument:
// a small mark where the sight rests (the stick's rest: the mouse there flies straight on), a
// faint ring as far as the mouse reaches full deflection, and a dot where the pointer is, held
// to the ring. It is the mouse device's own widget, shown while that device is active and the
// helicopter is in the player's hands, and it tells the device where the sight rests.
// While the pointer is past the dead zone the stick steers, and the instrument says so by more
// than colour: the dot comes up from half seen and grows, and the ring comes up from faint,
// so that a pointer left a little off the rest is not a turn or a climb that goes unnoticed.
// A line then runs from the rest mark out to the dot: how far and which way the stick is held
// reads at a glance, as the stick's own deflection.

#include <glm/glm.hpp>

#include "engine/math/color.h"
#include "engine/scene/ref.h"
#include "game/player/controls/ql_input_device_gui.h"

namespace game {

class MouseStickDisplay : public QLInputDeviceGUI {
 public:
  engine::Ref<engine::SceneObject> neutral;  ///< The rest mark.
  engine::Ref<engine::SceneObject> reach;    ///< The ring of full deflection.
  engine::Ref<engine::SceneObject> pointer;  ///< The pointer's dot.
  /// The line from the rest mark to the dot while the stick steers; its width is set to the
  /// distance between them, its height is the template's.
  engine::Ref<engine::SceneObject> tether;
  float tetherGap = 10;      ///< UI units left clear of the line at each end, round the marks.
  float tetherAlpha = 0.8f;  ///< The line's alpha while the stick steers.
  engine::Color restColour{1, 1, 1, 0.6f};   ///< The dot's tint inside the dead zone.
  engine::Color steeringColour{1, 1, 1, 1};  ///< The dot's tint while it steers.
  float steeringScale = 1.4f;                ///< The dot's size while it steers.
  float reachRestAlpha = 0.35f;              ///< The ring's alpha inside the dead zone.
  float reachSteeringAlpha = 1;              ///< The ring's alpha while the stick steers.

  /// Lays a line widget from the rest to a dot `dot` UI units off it (both in the line's
  /// parent's frame), leaving `gap` clear at each end, at `alpha`; hides it while the stick is
  /// at rest or the dot too near the rest for a line to show.
  static void LayTether(engine::SceneObject& line, glm::vec2 dot, bool steering, float gap,
                        float alpha);

  static void Describe(engine::Type<MouseStickDisplay>& type);

 protected:
  void LateUpdate() override;
};

}  // namespace game
