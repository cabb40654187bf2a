/*
 * Adds a world-space offset to its object's position through a routine started at each enabling.
 */
#include "game/world/transforms/offset_game_object.h"

#include "engine/scene/field_codec.h"

namespace game {

void OffsetGameObject::Describe(engine::Type<OffsetGameObject>& type) {
  type.Field("positionOffset", &OffsetGameObject::positionOffset, "units");
}
REGISTER_COMPONENT(OffsetGameObject, engine::Component);

void OffsetGameObject::OnEnable() { StartRoutine(OffsetAtEndOfFrame()); }

engine::Routine OffsetGameObject::OffsetAtEndOfFrame() {
  // The position is read after this wait, so moves made earlier in the frame are kept.
  co_await engine::EndOfFrame();
  object().SetPosition(object().position() + positionOffset);
}

}  // namespace game
