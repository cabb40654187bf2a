#pragma once

// A `ValueTween` carries a number from one value to another over game seconds and hands each
// step to a callback: a score counting up, a bar filling, a camera easing in. By default it eases
// out exponentially and ends exactly on its target. Each tween belongs to an object: it outlives
// the object's deactivation, ends silently when the object is destroyed, and `Cancel(object)`
// stops all of the object's tweens without calling anything. A completion may start or cancel
// other tweens. To wait for one in a routine: `co_await Until([h] { return !ValueTween::Running(h);
// })`.

#include <cstdint>
#include <functional>

#include "engine/animation/tween_ease.h"

namespace engine {

class SceneObject;

struct ValueTweenOptions {
  float delay = 0;  ///< Game seconds before the first step.
  TweenEase ease = TweenEase::ExponentialOut;
};

class ValueTween {
 public:
  struct Handle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
  };

  /// Starts a tween owned by `owner`; the first step comes in the next tick's update.
  static Handle Start(SceneObject& owner, float from, float to, float seconds,
                      std::function<void(float)> onUpdate, std::function<void()> onComplete = {},
                      ValueTweenOptions options = {});
  /// Stops every tween of `owner`; no callback runs. Returns how many stopped.
  static int Cancel(const SceneObject& owner);
  static bool Cancel(Handle handle);
};

}  // namespace engine
