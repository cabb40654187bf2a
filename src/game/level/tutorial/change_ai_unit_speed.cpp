/*
 * Overwrites a unit's speed on enabling; the earlier speed is not kept, so disabling this
 * component does not bring it back.
 */
#include "game/level/tutorial/change_ai_unit_speed.h"

#include "engine/scene/field_codec.h"
#include "game/enemies/units/ai_unit.h"

namespace game {

void ChangeAIUnitSpeed::Describe(engine::Type<ChangeAIUnitSpeed>& type) {
  type.Field("newSpeed", &ChangeAIUnitSpeed::newSpeed, "units per second")
      .Field("aiUnit", &ChangeAIUnitSpeed::aiUnit);
}
REGISTER_COMPONENT(ChangeAIUnitSpeed, engine::Component);

void ChangeAIUnitSpeed::OnEnable() {
  if (AIUnit* unit = aiUnit.TryGet()) unit->speed = newSpeed;
}

}  // namespace game
