/*
 * Advances its object by `speed` times the step time along a normalised direction, so the length
 * of `direction` does not change the pace.
 */
#include "game/world/transforms/simple_move.h"

#include "engine/math/vectors.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"

namespace game {

void SimpleMove::Describe(engine::Type<SimpleMove>& type) {
  type.Field("speed", &SimpleMove::speed, "units per second")
      .Field("direction", &SimpleMove::direction)
      .Field("mode", &SimpleMove::mode);
}
REGISTER_COMPONENT(SimpleMove, engine::Component);

void SimpleMove::PhysicsStep() {
  // In local space the direction turns with the object, so a turning object follows a curve.
  const glm::vec3 step = mode == Mode::LocalSpace ? object().rotation() * direction : direction;
  const glm::vec3 unit = engine::Normalized(step);
  if (unit == glm::vec3(0)) return;
  object().SetPosition(object().position() + unit * speed * engine::Time::physicsStepTime());
}

}  // namespace game
