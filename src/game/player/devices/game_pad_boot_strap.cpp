/*
 * Registers the component and describes its two axis names as fields; the other members are left
 * undescribed.
 */
#include "game/player/devices/game_pad_boot_strap.h"

#include "engine/scene/field_codec.h"

namespace game {

void GamePadBootStrap::Describe(engine::Type<GamePadBootStrap>& type) {
  type.Field("inputXAxis", &GamePadBootStrap::inputXAxis)
      .Field("inputYAxis", &GamePadBootStrap::inputYAxis);
}
REGISTER_COMPONENT(GamePadBootStrap, engine::Component);

}  // namespace game
