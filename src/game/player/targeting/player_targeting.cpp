/*
 * Searches afresh for a target to lock on each physics step under player control. PhysicsStep
 * either prepares the range, layer mask and lock zone widget or runs UpdateTargeting, which clears
 * the last result and tries two modes in turn. Both kinds of search report through the shared
 * targetLock, targetCoordinates and targetProperties, and the second mode runs only if the first
 * left no lock.
 */
#include "game/player/targeting/player_targeting.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_canvas.h"
#include "game/core/systems/game_systems.h"
#include "game/player/targeting/targeting_properties.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/ui/hud/screen_space_targeting.h"
#include "game/ui/in_game_screen_object.h"
#include "game/ui/screen_manager.h"

namespace game {

void PlayerTargeting::OnCreate() { _playerVehicle = GetComponent<PlayerVehicle>(); }

void PlayerTargeting::PhysicsStep() {
  const PlayerVehicle* vehicle = _playerVehicle.TryGet();
  const bool flown =
      vehicle && vehicle->vehicleState == VehicleState::InGame &&
      vehicle->inGameStateSubState == VechicleStateInGameSubstates::UnderPlayerControl;
  // Initialize also runs on later steps while the player is not flying. Repeating it is harmless
  // to an existing widget, which is kept, and gives a lock zone whose parent panel was not there
  // yet another try.
  if (m_initialized && flown)
    UpdateTargeting();
  else if (GameSystems::isReady)
    Initialize();
}

engine::SceneObject* PlayerTargeting::LockZoneParent() const {
  ScreenManager* screens = ScreenManager::instance.TryGet();
  InGameScreenObject* hud = screens ? screens->ingameScreen.TryGet() : nullptr;
  engine::SceneObject* panel = hud ? hud->controlsPanel.TryGet() : nullptr;
  return panel ? panel->FindChild("XYScreenSpace") : nullptr;
}

void PlayerTargeting::Initialize() {
  sqrMaximumTargetRange = maximumTargetRange * maximumTargetRange;
  // The ray has to hit blocking layers as well as target layers; otherwise it would pass through
  // cover and lock what lies behind.
  _combinedLayerMask = targetingLayers | targetingBlockingLayers;
  if (!guiWidget && guiWidgetPrefab) {
    if (engine::SceneObject* parent = LockZoneParent()) {
      guiWidget = &engine::UiCanvas::AddChild(*parent, guiWidgetPrefab.TryGet());
      guiWidget->SetActive(true);
      screenSpaceTargeting = guiWidget->GetComponentInChildren<ScreenSpaceTargeting>(true);
    }
  }
  m_initialized = true;
}

void PlayerTargeting::UpdateTargeting() {
  targetProperties = nullptr;
  targetLock = false;
  targetCoordinates = glm::vec3(0);
  Search(primaryTargetingMode);
  if (!targetLock) {
    Search(secondaryTargetingMode);
    if (!targetLock) {
      targetProperties = nullptr;
      return;
    }
  }
  if (TargetingProperties* properties = targetProperties.TryGet())
    _previousTargetGameObject = engine::Ref<engine::SceneObject>(properties->object());
}

void PlayerTargeting::Search(TargetingMode mode) {
  switch (mode) {
    case TargetingMode::ScreenSpaceOverlap:
      ScreenSpaceOverlap();
      break;
    case TargetingMode::WorldSpaceRaycast:
      WorldSpaceRayCast();
      break;
    case TargetingMode::None:
      targetProperties = nullptr;
      break;
  }
}

void PlayerTargeting::TakeOver(engine::SceneObject& target) {
  if (&target != _previousTargetGameObject.TryGet() || !targetProperties)
    targetProperties = target.GetComponent<TargetingProperties>();
}

void PlayerTargeting::WorldSpaceRayCast() {
  std::optional<engine::RaycastHit> hit = engine::Physics::Raycast(
      object().position(), object().forward(), maximumTargetRange, _combinedLayerMask);
  if (!hit) return;
  // Stored for every hit, even one refused below, so this field alone does not mean there is a
  // lock.
  _raycastHit = *hit;
  engine::SceneObject& hitObject = hit->object();
  // Blocking is tested first, so an object whose layer is in both masks counts as cover.
  if (CheckIfGameObjectLayerIsInMask(hitObject, targetingBlockingLayers)) {
    if (debug) engine::log::Debug("Targeting: {} blocks the ray", hitObject.name());
    return;
  }
  engine::RigidBody* body = hit->body.TryGet();
  // A hit on a body targets the body's object, so its various colliders lead to the same target. A
  // collider without a body stands for its parent, and without a parent there is no target.
  engine::SceneObject* target = body ? &body->object() : hitObject.parent();
  if (!target) return;
  if (debug) engine::log::Debug("Targeting: ray locks {}", target->name());
  TakeOver(*target);
  TargetingProperties* properties = targetProperties.TryGet();
  if (!properties || !properties->targetIsActive) return;
  targetCoordinates = hit->point;
  targetLock = true;
}

void PlayerTargeting::ScreenSpaceOverlap() {
  ScreenSpaceTargeting* zone = screenSpaceTargeting.TryGet();
  if (!zone) return;
  targetLock = zone->targetLock;
  if (!targetLock) return;
  engine::SceneObject* closest = zone->closestObject.TryGet();
  if (!closest) return;
  targetCoordinates = closest->position();
  const glm::vec3 offset = closest->position() - object().position();
  // Comparing squares avoids a square root: a range of 600 gives a limit of 360000, so an offset
  // of (300, 400, 0), squared 250000, is within it. A target at exactly 600 is refused.
  if (glm::dot(offset, offset) < sqrMaximumTargetRange) {
    TakeOver(*closest);
    if (TargetingProperties* properties = targetProperties.TryGet();
        properties && properties->targetIsActive) {
      if (debug) engine::log::Debug("Targeting: lock zone locks {}", closest->name());
      return;
    }
  }
  // The zone's own lock is not enough: a target out of range or without active properties drops
  // it, which lets UpdateTargeting go on to the secondary mode.
  targetLock = false;
}

bool PlayerTargeting::CheckIfGameObjectLayerIsInMask(const engine::SceneObject& object,
                                                     std::uint32_t mask) {
  // Layer 10, for example, tests bit 1 << 10 = 1024. The layer must lie between 0 and 31, because
  // a wider shift of a 32-bit value is undefined.
  return (mask & (1u << object.layer())) != 0;
}

void PlayerTargeting::Describe(engine::Type<PlayerTargeting>& type) {
  type.Field("debug", &PlayerTargeting::debug)
      .Field("primaryTargetingMode", &PlayerTargeting::primaryTargetingMode)
      .Field("secondaryTargetingMode", &PlayerTargeting::secondaryTargetingMode)
      .Field("targetingLayers", &PlayerTargeting::targetingLayers)
      .Field("targetingBlockingLayers", &PlayerTargeting::targetingBlockingLayers)
      .Field("guiWidgetPrefab", &PlayerTargeting::guiWidgetPrefab)
      .Field("maximumTargetRange", &PlayerTargeting::maximumTargetRange);
}
REGISTER_COMPONENT(PlayerTargeting, engine::Component);

}  // namespace game
