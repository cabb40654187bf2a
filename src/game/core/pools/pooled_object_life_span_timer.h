#pragma once

// Returns its object to its pool after a life span of game time: to the interface's factory for
// a UI element, to the level's for anything else; without a factory the object is destroyed.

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
  void Update() override;

 private:
  double enabledAt_ = 0;
  bool isUIObject_ = false;
};

}  // namespace game
