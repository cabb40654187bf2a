/*
 * Enter and exit callbacks only edit the list of objects inside; Update, once a frame, turns that
 * list into the two events. warningIssued keeps Update from raising the same event again while the
 * situation lasts.
 */
#include "game/world/ships/collision_warning.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/field_codec.h"

namespace game {

void CollisionWarning::Describe(engine::Type<CollisionWarning>& type) {
  type.Operation("IssueWarning", &CollisionWarning::IssueWarning)
      .Operation("CancelWarning", &CollisionWarning::CancelWarning);
}
REGISTER_COMPONENT(CollisionWarning, engine::Component);

void CollisionWarning::IssueWarning() {
  // Set before the event is raised, so a listener that reads the flag sees the new state.
  warningIssued = true;
  OnCollisionWarningIssued.Raise();
}

void CollisionWarning::CancelWarning() {
  warningIssued = false;
  OnCollisionWarningWithdrawn.Raise();
}

void CollisionWarning::OnTriggerEnter(engine::Collider& other) {
  engine::RigidBody* body = other.attachedRigidBody();
  if (!body) return;
  // Listed by the body's object, so a body with several colliders appears once.
  engine::Ref<engine::SceneObject> entered(&body->object());
  if (std::find(objectsWithinCollisionZone.begin(), objectsWithinCollisionZone.end(), entered) ==
      objectsWithinCollisionZone.end())
    objectsWithinCollisionZone.push_back(entered);
}

// A collider without a body never entered, so its leaving says nothing.
void CollisionWarning::OnTriggerExit(engine::Collider& other) {
  engine::RigidBody* body = other.attachedRigidBody();
  if (!body) return;
  const engine::Ref<engine::SceneObject> left(&body->object());
  std::erase(objectsWithinCollisionZone, left);
}

void CollisionWarning::Update() {
  if (objectsWithinCollisionZone.empty()) {
    if (warningIssued) CancelWarning();
    return;
  }
  // Dead references must go first, because the next pass dereferences each entry without a test.
  std::erase_if(objectsWithinCollisionZone, [](const auto& inside) { return !inside; });
  std::erase_if(objectsWithinCollisionZone,
                [](const auto& inside) { return !inside.TryGet()->active(); });
  if (!warningIssued) IssueWarning();
}

void CollisionWarning::OnDisable() {
  // Withdrawn here so that listeners do not go on obeying a zone that is switched off.
  if (warningIssued) CancelWarning();
}

}  // namespace game
