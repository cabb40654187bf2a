/*
 * Publishes an object's targeting settings as named fields of its component type and registers
 * that type as a plain engine component.
 */
#include "game/player/targeting/targeting_properties.h"

#include "engine/scene/field_codec.h"

namespace game {

void TargetingProperties::Describe(engine::Type<TargetingProperties>& type) {
  type.Field("targetIsActive", &TargetingProperties::targetIsActive)
      .Field("targetIsDestructible", &TargetingProperties::targetIsDestructible)
      .Field("aimSolutionMode", &TargetingProperties::aimSolutionMode)
      .Field("BullsEyeOffset", &TargetingProperties::BullsEyeOffset);
}
REGISTER_COMPONENT(TargetingProperties, engine::Component);

}  // namespace game
