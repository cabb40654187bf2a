/*
 * Registers the fields and operations shared by the flight controllers, along with the plain
 * record holder.
 */
#include "game/player/flight/ql_vehicle_controller.h"

#include "engine/scene/field_codec.h"
#include "game/player/controls/ql_dual_axis_input_device.h"

namespace game {

void QLVehicleController::Describe(engine::Type<QLVehicleController>& type) {
  // The three operations point to virtual methods, so calling one on a derived controller runs its
  // override; here in the base they do nothing.
  type.Field("inputVelocity", &QLVehicleController::inputVelocity)
      .Field("properties", &QLVehicleController::properties)
      .Field("useInvertController", &QLVehicleController::useInvertController)
      .Operation("ResetController", &QLVehicleController::ResetController)
      .Operation("MuteInput", &QLVehicleController::MuteInput)
      .Operation("UnMuteInput", &QLVehicleController::UnMuteInput);
}
REGISTER_COMPONENT(QLVehicleController, engine::Component);

void VehicleController::Describe(engine::Type<VehicleController>& type) {
  type.Field("properties", &VehicleController::properties);
}
REGISTER_COMPONENT(VehicleController, engine::Component);

}  // namespace game
