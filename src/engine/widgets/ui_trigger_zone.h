#pragma once

// A `UiTriggerZone` makes the collider of its widget a zone on the screen: it hears when the
// collider of another widget starts or stops overlapping it, as a physics trigger hears of a body
// (a lock zone on the HUD collects the frames of the indicators that slide into it). The test
// runs once a physics step over the widgets of every enabled UI root, whatever their alpha or
// depth, and keeps out of the world's physics. A contact ends when either side goes inactive, its
// collider is disabled, or the zone itself goes inactive.

#include <vector>

#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"

namespace engine {

class UiCollider;

class UiTriggerZone : public Component {
 public:
  Event<UiCollider&> OnZoneEnter;
  Event<UiCollider&> OnZoneExit;

  /// The colliders overlapping the zone, in the order they came in.
  const std::vector<Ref<UiCollider>>& inside() const { return inside_; }

  static void Describe(Type<UiTriggerZone>& type);

 protected:
  void PhysicsStep() override;
  void OnDisable() override;

 private:
  std::vector<Ref<UiCollider>> inside_;
  std::vector<Ref<UiCollider>> overlapping_;  // this step's, kept to allocate nothing once warm
};

}  // namespace engine
