/*
 * Follows the chain from control manager to selected scheme to aim device, any of which may be
 * absent, and returns the device's two axes.
 */
#include "game/player/flight/aim_stick.h"

#include "game/player/controls/control_manager.h"
#include "game/player/controls/ql_dual_axis_input_device.h"

namespace game {

glm::vec2 AimStick::Read() {
  const ControlManager* manager = ControlManager::instance.TryGet();
  const ControlScheme* scheme = manager ? manager->selectedControlScheme.TryGet() : nullptr;
  const QLDualAxisInputDevice* aim = scheme ? scheme->aimInputDevice.TryGet() : nullptr;
  return aim ? glm::vec2(aim->inputX, aim->inputY) : glm::vec2(0);
}

}  // namespace game
