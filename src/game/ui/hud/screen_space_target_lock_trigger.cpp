/*
 * Keeps a list of the objects whose indicator frames are in the trigger zone found on the same
 * object. The zone's enter and exit events each resolve a collider to its tracked object through
 * TrackedBy, then add that object to the list or take it off.
 */
#include "game/ui/hud/screen_space_target_lock_trigger.h"

#include <algorithm>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_collider.h"
#include "engine/widgets/ui_trigger_zone.h"
#include "game/ui/indicators/level_object_indicator.h"

namespace game {

namespace {

// The frame's collider sits two levels below its indicator.
engine::SceneObject* TrackedBy(const engine::UiCollider& collider) {
  // A missing parent, grandparent or indicator, or an indicator that points at nothing, gives
  // null, and both handlers then ignore the collider.
  engine::SceneObject* parent = collider.object().parent();
  engine::SceneObject* root = parent ? parent->parent() : nullptr;
  auto* indicator = root ? root->GetComponent<LevelObjectIndicator>() : nullptr;
  return indicator ? indicator->pointAtGameObject.TryGet() : nullptr;
}

}  // namespace

void ScreenSpaceTargetLockTrigger::Describe(engine::Type<ScreenSpaceTargetLockTrigger>&) {}
REGISTER_COMPONENT(ScreenSpaceTargetLockTrigger, engine::Component);

void ScreenSpaceTargetLockTrigger::OnEnable() {
  // With no zone on the object nothing is subscribed, and the list is not filled by events.
  if (auto* zone = object().GetComponent<engine::UiTriggerZone>()) {
    zone->OnZoneEnter.Add(this, &ScreenSpaceTargetLockTrigger::OnZoneEnter);
    zone->OnZoneExit.Add(this, &ScreenSpaceTargetLockTrigger::OnZoneExit);
  }
}

void ScreenSpaceTargetLockTrigger::OnDisable() {
  if (auto* zone = object().GetComponent<engine::UiTriggerZone>()) {
    zone->OnZoneEnter.Remove(this, &ScreenSpaceTargetLockTrigger::OnZoneEnter);
    zone->OnZoneExit.Remove(this, &ScreenSpaceTargetLockTrigger::OnZoneExit);
  }
}

void ScreenSpaceTargetLockTrigger::OnZoneEnter(engine::UiCollider& collider) {
  engine::SceneObject* target = TrackedBy(collider);
  if (!target) return;
  objectsWithinLockZone.emplace_back(*target);
  targetLock = true;
}

void ScreenSpaceTargetLockTrigger::OnZoneExit(engine::UiCollider& collider) {
  // The object is looked up again through the indicator, so it matches the entry only while the
  // indicator still points at the same object.
  engine::SceneObject* target = TrackedBy(collider);
  if (!target) return;
  // Takes out every entry for the object, even if several of its frames added it.
  std::erase_if(objectsWithinLockZone, [&](const engine::Ref<engine::SceneObject>& each) {
    return each.TryGet() == target;
  });
  targetLock = false;
}

}  // namespace game
