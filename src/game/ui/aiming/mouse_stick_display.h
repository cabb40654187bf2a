#pragma once

// The mouse's stick on the HUD, drawn round the sight so that the three read as one instrument:
// a small mark where the sight rests (the stick's rest: the mouse there flies straight on), a
// faint ring as far as the mouse reaches full deflection, and a dot where the pointer is, held
// to the ring. It is the mouse device's own widget, shown while that device is active and the
// helicopter is in the player's hands, and it tells the device where the sight rests.

#include "engine/scene/ref.h"
#include "game/player/controls/ql_input_device_gui.h"

namespace game {

class MouseStickDisplay : public QLInputDeviceGUI {
 public:
  engine::Ref<engine::SceneObject> neutral;  ///< The rest mark.
  engine::Ref<engine::SceneObject> reach;    ///< The ring of full deflection.
  engine::Ref<engine::SceneObject> pointer;  ///< The pointer's dot.

  static void Describe(engine::Type<MouseStickDisplay>& type);

 protected:
  void LateUpdate() override;
};

}  // namespace game
