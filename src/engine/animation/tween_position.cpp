/*
 * Blends `from` and `to` linearly without clamping the eased factor, so an ease that overshoots
 * carries the object beyond `to`.
 */
#include "engine/animation/tween_position.h"

#include "engine/scene/field_codec.h"
namespace engine {

void TweenPosition::Describe(Type<TweenPosition>& type) {
  type.Field("from", &TweenPosition::from, "local position at the start")
      .Field("to", &TweenPosition::to, "local position at the end");
}
REGISTER_COMPONENT(TweenPosition, Tweener);

void TweenPosition::Apply(float eased) { object().SetLocalPosition(from + (to - from) * eased); }

}  // namespace engine
