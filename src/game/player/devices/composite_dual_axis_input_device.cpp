/*
 * Registers the stick under its engine-axis base, adding no behaviour here.
 */
#include "game/player/devices/composite_dual_axis_input_device.h"

namespace game {

REGISTER_COMPONENT(CompositeDualAxisInputDevice, DualAxisEngineInputDevice);

}  // namespace game
