/*
 * Starts a blend from the colour the object shows now, and on each step writes the mixed colour to
 * its tween target.
 */
#include "engine/animation/tween_color.h"

#include "engine/animation/tween_target.h"
#include "engine/scene/field_codec.h"

namespace engine {

void TweenColor::Describe(Type<TweenColor>& type) {
  type.Field("from", &TweenColor::from, "colour at the start")
      .Field("to", &TweenColor::to, "colour at the end");
}
REGISTER_COMPONENT(TweenColor, Tweener);

TweenColor& TweenColor::Begin(SceneObject& object, float seconds, Color to) {
  const TweenTarget* target = object.GetComponent<TweenTarget>();
  return PlayOnce<TweenColor>(object, seconds, target ? target->tweenColor() : to, to);
}

void TweenColor::Apply(float eased) {
  // The target is looked up at each step, and an object without one is left alone. Nothing here
  // clamps the blend.
  if (TweenTarget* target = object().GetComponent<TweenTarget>())
    target->SetTweenColor(from + (to - from) * eased);
}

}  // namespace engine
