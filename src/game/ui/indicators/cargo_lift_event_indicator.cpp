/*
 * Registers the component with its base and publishes no fields or operations of its own.
 */
#include "game/ui/indicators/cargo_lift_event_indicator.h"

#include "engine/scene/field_codec.h"

namespace game {

void CargoLiftEventIndicator::Describe(engine::Type<CargoLiftEventIndicator>&) {}
REGISTER_COMPONENT(CargoLiftEventIndicator, GamePlayEventIndicator);

}  // namespace game
