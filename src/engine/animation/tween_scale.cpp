/*
 * Blends each axis of the scale linearly and unclamped: from 1 to 2, an eased factor of 1.1 gives
 * 2.1.
 */
#include "engine/animation/tween_scale.h"

#include "engine/scene/field_codec.h"
namespace engine {

void TweenScale::Describe(Type<TweenScale>& type) {
  type.Field("from", &TweenScale::from, "local scale at the start")
      .Field("to", &TweenScale::to, "local scale at the end");
}
REGISTER_COMPONENT(TweenScale, Tweener);

void TweenScale::Apply(float eased) { object().SetLocalScale(from + (to - from) * eased); }

}  // namespace engine
