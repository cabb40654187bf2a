/*
 * Starts a fade from the alpha the object shows now, and on each step writes the blended value to
 * its tween target, looked up afresh.
 */
#include "engine/animation/tween_alpha.h"

#include "engine/animation/tween_target.h"
#include "engine/scene/field_codec.h"

namespace engine {

void TweenAlpha::Describe(Type<TweenAlpha>& type) {
  type.Field("from", &TweenAlpha::from, "alpha 0..1 at the start")
      .Field("to", &TweenAlpha::to, "alpha 0..1 at the end");
}
REGISTER_COMPONENT(TweenAlpha, Tweener);

TweenAlpha& TweenAlpha::Begin(SceneObject& object, float seconds, float to) {
  const TweenTarget* target = object.GetComponent<TweenTarget>();
  // Without a target both ends are `to`, so the tween runs its time with nothing to change.
  return PlayOnce<TweenAlpha>(object, seconds, target ? target->tweenAlpha() : to, to);
}

void TweenAlpha::Apply(float eased) {
  if (TweenTarget* target = object().GetComponent<TweenTarget>())
    target->SetTweenAlpha(from + (to - from) * eased);
}

}  // namespace engine
