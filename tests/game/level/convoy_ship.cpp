/*
 * Registers the ship as a scene component and describes two fields by the names scene text uses.
 */
#include "convoy_ship.h"

#include "engine/scene/field_codec.h"

namespace game {

void ConvoyShip::Describe(engine::Type<ConvoyShip>& type) {
  type.Field("cargoLevel", &ConvoyShip::cargoLevel)
      .Field("boardedByPirates", &ConvoyShip::boardedByPirates);
}
REGISTER_COMPONENT(ConvoyShip, engine::Component);

}  // namespace game
