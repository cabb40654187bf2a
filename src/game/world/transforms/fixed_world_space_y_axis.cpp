/*
 * Overwrites the world height of its object and leaves x and z as they are, on enabling and,
 * unless `updateOnce` is set, on each update.
 */
#include "game/world/transforms/fixed_world_space_y_axis.h"

#include "engine/scene/field_codec.h"

namespace game {

void FixedWorldSpaceYAxis::Describe(engine::Type<FixedWorldSpaceYAxis>& type) {
  type.Field("updateOnce", &FixedWorldSpaceYAxis::updateOnce)
      .Field("yAxisValue", &FixedWorldSpaceYAxis::yAxisValue, "world height")
      .Operation("SetPos", &FixedWorldSpaceYAxis::SetPos);
}
REGISTER_COMPONENT(FixedWorldSpaceYAxis, engine::Component);

void FixedWorldSpaceYAxis::OnEnable() { SetPos(); }

void FixedWorldSpaceYAxis::Update() {
  if (!updateOnce) SetPos();
}

// Starts from the current world position, so sideways movement since the last call is kept.
void FixedWorldSpaceYAxis::SetPos() {
  _position = object().position();
  _position.y = yAxisValue;
  object().SetPosition(_position);
}

}  // namespace game
