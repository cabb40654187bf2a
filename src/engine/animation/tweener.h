#pragma once

// A `Tweener` drives one property of its object (position, rotation, scale, colour, alpha) from
// a start value to an end value: menus slide in, buttons pulse, screens fade. Its state is a
// factor 0..1 and a direction; it advances only while the component is enabled and its object
// active, and goes on from where it stood after a pause. An authored, enabled tweener plays
// forward by itself. Tweeners run on real time (ticks / 60) unless authored otherwise, so menus
// animate while the game is paused.
//
// A "once" tweener that reaches its end disables itself and then calls its finished callbacks,
// always from its update and never inside the play call: also in reverse, with a duration of 0,
// and when it was already at its end. Loop and ping-pong tweeners never finish.

#include <functional>

#include "engine/animation/tween_ease.h"
#include "engine/scene/callbacks.h"
#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/event.h"

namespace engine {

enum class TweenStyle { Once, Loop, PingPong };
ENUM_NAMES(TweenStyle, Once, Loop, PingPong);

enum class TweenDirection { Forward, Reverse };
ENUM_NAMES(TweenDirection, Forward, Reverse);

class Tweener : public Component {
 public:
  float duration = 1;  ///< Seconds from one end to the other; 0 jumps.
  float delay = 0;     ///< Seconds waited before a play that starts from factor 0.
  TweenStyle style = TweenStyle::Once;
  TweenEase ease = TweenEase::Linear;
  bool realTime = true;  ///< Ticks / 60, unaffected by the time scale; false: game time.
  Callbacks onFinished;  ///< Called when a "once" play reaches its end.

  /// Raised after `onFinished`, with the same rule.
  Event<> OnFinished;

  float factor() const { return factor_; }
  TweenDirection direction() const { return direction_; }

  /// Sets the direction, enables the tweener and applies the present factor at once; works on
  /// an inactive object and before creation.
  void PlayForward();
  void PlayReverse();
  void Play(bool forward);
  /// Applies the value at `factor` and sets the factor, without finishing or changing the
  /// enabled flag.
  void Sample(float factor);
  /// Sets the factor alone; the value follows at the next update or sample.
  void SetFactor(float factor);
  /// Factor 0, applied, and the delay armed again; the enabled flag stays.
  void ResetToBeginning();
  /// Replaces every finished callback, authored ones included, with this one (null: none).
  void SetOnFinished(const Object* owner, std::function<void()> callback);

  static void Describe(Type<Tweener>& type);

 protected:
  /// Puts the property at the eased factor (0..1, or beyond for overshooting eases).
  virtual void Apply(float eased) = 0;

  /// Plays `object`'s first tweener of type T (added when it has none) once, from `from` to `to`
  /// over `seconds`, from its start. A running one is replaced, finished callbacks and all.
  template <class T, class Value>
  static T& PlayOnce(SceneObject& object, float seconds, Value from, Value to) {
    T* tween = object.GetComponent<T>();
    if (!tween) tween = &object.AddComponent<T>();
    tween->from = from;
    tween->to = to;
    tween->duration = seconds;
    tween->style = TweenStyle::Once;
    tween->SetOnFinished(nullptr, {});
    tween->ResetToBeginning();
    tween->PlayForward();
    return *tween;
  }

  void Start() override;
  void Update() override;

 private:
  void Finish();

  float factor_ = 0;
  TweenDirection direction_ = TweenDirection::Forward;
  bool delayArmed_ = true;
  float delayed_ = 0;  // seconds waited of the present delay
};

}  // namespace engine
