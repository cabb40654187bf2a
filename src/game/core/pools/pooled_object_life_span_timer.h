#pragma once

// Returns its object to its pool after a life span of game time: to the interface's factory for
// a UI element, to the level's for anything else; without a factory the object is destroyed.
// The span counts from the moment the object comes into use. Hidden a while with its parent (the
// HUD while the game is paused), it is still the same showing when it comes back, with the time
// it had left; only a new use out of the pool starts the span again.

#include "engine/scene/component.h"

namespace game {

class PooledObjectLifeSpanTimer : public engine::Component {
 public:
  float lifeSpan = 1;  ///< Game seconds.

  /// Game seconds when this showing of the object began: it tells one showing of a pooled
  /// object from the next.
  double enabledAt() const { return enabledAt_; }

  static void Describe(engine::Type<PooledObjectLifeSpanTimer>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  double enabledAt_ = 0;
  bool hiddenWithParent_ = false;  // disabled while still active itself: the showing goes on
  bool isUIObject_ = false;
};

}  // namespace game
