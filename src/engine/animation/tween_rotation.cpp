/*
 * Blends the Euler degrees first and only then builds the rotation, so 0 to 720 turns twice;
 * blending two finished rotations would lose whole turns.
 */
#include "engine/animation/tween_rotation.h"

#include "engine/math/rotation.h"
#include "engine/scene/field_codec.h"

namespace engine {

void TweenRotation::Describe(Type<TweenRotation>& type) {
  type.Field("from", &TweenRotation::from, "local Euler degrees at the start")
      .Field("to", &TweenRotation::to, "local Euler degrees at the end");
}
REGISTER_COMPONENT(TweenRotation, Tweener);

void TweenRotation::Apply(float eased) {
  object().SetLocalRotation(FromEuler(from + (to - from) * eased));
}

}  // namespace engine
