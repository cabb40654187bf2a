/*
 * Registers the two on-screen axis devices under QLInputDeviceGUI; their describers are empty, so
 * the axis values are not published as fields.
 */
#include "game/player/touch/dual_axis_ui_input_device.h"

namespace game {

void DualAxisUIInputDevice::Describe(engine::Type<DualAxisUIInputDevice>&) {}
REGISTER_COMPONENT(DualAxisUIInputDevice, QLInputDeviceGUI);

void SingleAxisUIInputDevice::Describe(engine::Type<SingleAxisUIInputDevice>&) {}
REGISTER_COMPONENT(SingleAxisUIInputDevice, QLInputDeviceGUI);

}  // namespace game
