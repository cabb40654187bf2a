/*
 * Shows a notification when its zone is entered and then waits for the race gates around it to be
 * passed. An entry collects the gates within the radius, subscribes to each and starts a routine
 * that creates the notification. The gate list links the two sides: every reported pass removes an
 * entry, and the routine checks once a frame whether the list is empty.
 */
#include "game/objectives/race/race_closest_checkpoint_notification_trigger.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/log.h"
#include "game/objectives/hud/gui_elements.h"
#include "game/objectives/race/race_checkpoint.h"

namespace game {

void RaceClosestCheckpointNotificationTrigger::Describe(
    engine::Type<RaceClosestCheckpointNotificationTrigger>& type) {
  type.Field("notificationPrefab", &RaceClosestCheckpointNotificationTrigger::notificationPrefab)
      .Field("radius", &RaceClosestCheckpointNotificationTrigger::radius, "world units")
      .Operation("ResetComponent", &RaceClosestCheckpointNotificationTrigger::ResetComponent);
}
REGISTER_COMPONENT(RaceClosestCheckpointNotificationTrigger, engine::Component);

void RaceClosestCheckpointNotificationTrigger::OnEnable() {
  if (engine::SphereCollider* zone = object().GetComponent<engine::SphereCollider>()) {
    // One radius serves both the zone and the gate search, so this overwrites the radius authored
    // on the collider.
    zone->radius = radius;
  }
}

void RaceClosestCheckpointNotificationTrigger::OnTriggerEnter(engine::Collider&) {
  engine::log::Debug("RaceClosestCheckpointNotificationTrigger on {}: entered", name());
  FindCheckPoints();
  // Without this exit the routine would show a notification and finish at once, as its wait ends
  // on an empty list.
  if (nearbyCheckPoints.empty()) {
    engine::log::Error(
        "RaceClosestCheckpointNotificationTrigger: No Nearby Checkpoints found, will not trigger");
    return;
  }
  StartRoutine(IssueNotification());
}

void RaceClosestCheckpointNotificationTrigger::FindCheckPoints() {
  for (engine::Collider* collider : engine::Physics::OverlapSphere(object().position(), radius)) {
    RaceCheckpoint* gate = collider->GetComponent<RaceCheckpoint>();
    // The search returns colliders of all kinds; only those with a gate component on them are
    // kept.
    if (!gate) continue;
    gate->OnCheckpointTriggered.Add(
        this, &RaceClosestCheckpointNotificationTrigger::NearbyCheckpointTriggered);
    nearbyCheckPoints.emplace_back(gate);
  }
  engine::log::Info(
      "RaceClosestCheckpointNotificationTrigger : FindCheckPoints Checkpoints found:{}",
      nearbyCheckPoints.size());
}

// With three gates listed, two passes leave one entry and the wait goes on; the third empties the
// list and lets the routine finish. A sender not in the list changes nothing.
void RaceClosestCheckpointNotificationTrigger::NearbyCheckpointTriggered(RaceCheckpoint* sender) {
  auto found = std::find_if(nearbyCheckPoints.begin(), nearbyCheckPoints.end(),
                            [&](const auto& gate) { return gate.TryGet() == sender; });
  if (found != nearbyCheckPoints.end()) nearbyCheckPoints.erase(found);
}

engine::Routine RaceClosestCheckpointNotificationTrigger::IssueNotification() {
  notificationIssued = true;
  // A missing prefab is only logged; the routine still waits for the gates.
  if (notificationPrefab) {
    CreateGuiElement(notificationPrefab.TryGet(), notificationPrefab->position(),
                     glm::quat(1, 0, 0, 0));
  } else {
    engine::log::Error(
        "RaceClosestCheckpointNotificationTrigger: IssueNotification failed on: {}No Prefab Set",
        object().name());
  }
  while (!nearbyCheckPoints.empty()) co_await engine::NextFrame();
  notificationIssued = false;
  // Also ends other waits of this component, since each entry that finds gates starts its own.
  StopAllRoutines();
}

void RaceClosestCheckpointNotificationTrigger::ResetComponent() {
  notificationIssued = false;
  StopAllRoutines();
}

}  // namespace game
