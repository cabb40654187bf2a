/*
 * Registers the fields of a formation place and clears its check-in when it is disabled, so a
 * place enabled again does not count as filled.
 */
#include "game/enemies/formations/formation_position.h"

#include "engine/scene/field_codec.h"

namespace game {

void FormationPosition::Describe(engine::Type<FormationPosition>& type) {
  type.Field("role", &FormationPosition::role)
      .Field("unitTypePrefab", &FormationPosition::unitTypePrefab, "unit template")
      .Field("unitCheckedIn", &FormationPosition::unitCheckedIn);
}
REGISTER_COMPONENT(FormationPosition, engine::Component);

void FormationPosition::OnDisable() { unitCheckedIn = false; }

}  // namespace game
