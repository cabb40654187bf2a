/*
 * Subscribes to the hull, the speed governor and the collision zone while enabled, and turns their
 * events into pooled GUI elements. Hit and speed notices wait for `delay` in a routine of their
 * own, while the collision notice appears at once. Two flags, each raised and lowered by a timer
 * routine, hold back repeats; the one for hits also silences the speed-up notice. Events that
 * arrive while they are held back are dropped, not queued.
 */
#include "game/world/ships/cargo_ship_notifications.h"

#include "engine/audio/audio.h"
#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/ui/gui_element_factory.h"
#include "game/ui/gui_system.h"
#include "game/ui/texts/instantiate_ingame_text.h"
#include "game/world/objects/destructible_object.h"
#include "game/world/ships/collision_based_velocity_controller.h"
#include "game/world/ships/collision_warning.h"

namespace game {

namespace {

constexpr float kVoicedTextSeconds = 2;

}  // namespace

void CargoShipNotifications::Describe(engine::Type<CargoShipNotifications>& type) {
  using C = CargoShipNotifications;
  type.Field("plyaerCollisionNotificationEnabled", &C::plyaerCollisionNotificationEnabled)
      .Field("playerCollisionNotificationPrefab", &C::playerCollisionNotificationPrefab)
      .Field("playerCollisionCooldown", &C::playerCollisionCooldown, "seconds")
      .Field("hitNotificationEnabled", &C::hitNotificationEnabled)
      .Field("icebergHitNotificationPrefab", &C::icebergHitNotificationPrefab)
      .Field("icebergHitCooldown", &C::icebergHitCooldown, "seconds")
      .Field("slowingDownNotificationEnabled", &C::slowingDownNotificationEnabled)
      .Field("slowingDownNotificationPrefab", &C::slowingDownNotificationPrefab)
      .Field("increasingSpeedNotificationEnabled", &C::increasingSpeedNotificationEnabled)
      .Field("increasingSpeedNotificationPrefab", &C::increasingSpeedNotificationPrefab)
      .Field("delay", &C::delay, "seconds");
}
REGISTER_COMPONENT(CargoShipNotifications, engine::Component);

// Each of these parts may be missing; its events are then left out when subscribing.
void CargoShipNotifications::OnCreate() {
  m_hull = GetComponent<DestructibleObject>();
  m_speedGovernor = GetComponent<CollisionBasedVelocityController>();
  m_ingameText = GetComponent<InstantiateIngameText>();
  if (engine::SceneObject* zone = object().FindChild("Systems/Player_CollisionWarning"))
    m_playerCollisionWarning = zone->GetComponent<CollisionWarning>();
}

// Every subscription made here needs its counterpart in `OnDisable()`; otherwise enabling again
// would add the handler a second time.
void CargoShipNotifications::OnEnable() {
  if (DestructibleObject* hull = m_hull.TryGet())
    hull->OnDestructibleObjectHasBeenHit.Add(this, &CargoShipNotifications::OnIcebergHit);
  if (CollisionBasedVelocityController* governor = m_speedGovernor.TryGet()) {
    governor->OnIncreasingSpeed.Add(this, &CargoShipNotifications::OnIncreasingSpeed);
    governor->OnDecreasingSpeed.Add(this, &CargoShipNotifications::OnDecreasingSpeed);
  }
  if (CollisionWarning* zone = m_playerCollisionWarning.TryGet())
    zone->OnCollisionWarningIssued.Add(this, &CargoShipNotifications::OnPlayerCollisionWarning);
  // Each enabling starts with both cool-downs off, so one begun earlier does not carry over.
  _icebergHitCoolDownInProgress = false;
  _playerCollisionCoolDownInProgress = false;
}

void CargoShipNotifications::OnDisable() {
  if (DestructibleObject* hull = m_hull.TryGet())
    hull->OnDestructibleObjectHasBeenHit.Remove(this, &CargoShipNotifications::OnIcebergHit);
  if (CollisionBasedVelocityController* governor = m_speedGovernor.TryGet()) {
    governor->OnIncreasingSpeed.Remove(this, &CargoShipNotifications::OnIncreasingSpeed);
    governor->OnDecreasingSpeed.Remove(this, &CargoShipNotifications::OnDecreasingSpeed);
  }
  if (CollisionWarning* zone = m_playerCollisionWarning.TryGet())
    zone->OnCollisionWarningIssued.Remove(this, &CargoShipNotifications::OnPlayerCollisionWarning);
}

// A ship without a hull component counts as not intact, so it shows neither hit nor speed-up
// notices.
bool CargoShipNotifications::HullIntact() const {
  const DestructibleObject* hull = m_hull.TryGet();
  return hull && hull->currentHealthPoints > 0;
}

// Raised by every hit on the hull, whatever hit it.
void CargoShipNotifications::OnIcebergHit() {
  // The cool-down runs from the hit and not from the notice. With a delay of 2 and a cool-down of
  // 5, a hit at second 0 shows at 2, and the next hit that counts, at 5 or later, shows at 7 or
  // later.
  if (!hitNotificationEnabled || !HullIntact() || _icebergHitCoolDownInProgress) return;
  if (icebergHitNotificationPrefab)
    StartRoutine(PlayDelayedNotification(icebergHitNotificationPrefab));
  // Starts even without a template, so the speed-up notice is held back after a hit in that case
  // too.
  StartRoutine(IcebergHitCoolDownTimer());
}

void CargoShipNotifications::OnPlayerCollisionWarning() {
  if (!plyaerCollisionNotificationEnabled || _playerCollisionCoolDownInProgress) return;
  // The quaternion takes w first, so (1, 0, 0, 0) means no rotation.
  if (!playerCollisionNotificationPrefab)
    engine::log::Error("CargoShipNotifications on {}: no player collision notification", name());
  else if (GUIElementFactory* factory = GUISystem::GUIElementFactory())
    factory->CreatePooled(*playerCollisionNotificationPrefab, glm::vec3(0), glm::quat(1, 0, 0, 0));
  // Also runs after the error above, which limits that message to one per cool-down.
  StartRoutine(PlayerCollisionCoolDownTimer());
}

// No speed-up notice while a hit notice is cooling down.
void CargoShipNotifications::OnIncreasingSpeed() {
  if (!increasingSpeedNotificationEnabled || !HullIntact() || _icebergHitCoolDownInProgress) return;
  if (increasingSpeedNotificationPrefab)
    StartRoutine(PlayDelayedNotification(increasingSpeedNotificationPrefab));
}

// Depends on neither the hull nor the hit cool-down, so a ship slowed by a hit can show both
// notices.
void CargoShipNotifications::OnDecreasingSpeed() {
  if (slowingDownNotificationEnabled && slowingDownNotificationPrefab)
    StartRoutine(PlayDelayedNotification(slowingDownNotificationPrefab));
}

// The factory is fetched and the template tested after the wait, since either may have gone in the
// meantime.
engine::Routine CargoShipNotifications::PlayDelayedNotification(
    engine::Ref<engine::SceneObject> prefab) {
  co_await engine::Seconds(delay);
  GUIElementFactory* factory = GUISystem::GUIElementFactory();
  if (factory && prefab) factory->CreatePooled(*prefab);
}

// The strings are taken by value because the routine outlives the call: references could point to
// strings that are gone when the wait ends.
engine::Routine CargoShipNotifications::PlayDelayedNotification(std::string audioItem,
                                                                std::string text) {
  co_await engine::Seconds(delay);
  // An item with no text is played directly and needs no text component; with a text, the item
  // goes along to that component, and nothing happens if it is missing.
  if (!audioItem.empty() && text.empty()) {
    if (engine::Audio::Exists()) engine::Audio::Get().Play(audioItem);
  } else if (InstantiateIngameText* ingameText = m_ingameText.TryGet()) {
    ingameText->InstantiateText(text, audioItem, kVoicedTextSeconds);
  }
}

engine::Routine CargoShipNotifications::IcebergHitCoolDownTimer() {
  _icebergHitCoolDownInProgress = true;
  co_await engine::Seconds(icebergHitCooldown);
  _icebergHitCoolDownInProgress = false;
}

engine::Routine CargoShipNotifications::PlayerCollisionCoolDownTimer() {
  _playerCollisionCoolDownInProgress = true;
  co_await engine::Seconds(playerCollisionCooldown);
  _playerCollisionCoolDownInProgress = false;
}

}  // namespace game
