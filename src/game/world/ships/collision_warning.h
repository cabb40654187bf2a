#pragma once

// A trigger zone that keeps the bodies inside it and says when it becomes occupied and when it
// becomes clear again. One sits ahead of each cargo ship for its speed governor; another round
// the player's helicopter warns of a collision with a ship.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"

namespace game {

class CollisionWarning : public engine::Component {
 public:
  /// The objects of the bodies inside, each once.
  std::vector<engine::Ref<engine::SceneObject>> objectsWithinCollisionZone;
  bool warningIssued = false;

  engine::Event<> OnCollisionWarningIssued;
  engine::Event<> OnCollisionWarningWithdrawn;

  void IssueWarning();
  void CancelWarning();

  static void Describe(engine::Type<CollisionWarning>& type);

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void Update() override;
  void OnDisable() override;
};

}  // namespace game
