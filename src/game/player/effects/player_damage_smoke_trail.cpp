/*
 * Shows damage smoke and plays a damage sound according to a vehicle's health share. Update passes
 * the share to Follow only when it has changed, and Follow switches the two trails and the sound;
 * Clear turns off both trails and stops the sound without a fade time.
 */
#include "game/player/effects/player_damage_smoke_trail.h"

#include "engine/audio/audio.h"
#include "engine/scene/field_codec.h"
#include "game/player/vehicle/player_vehicle.h"

namespace game {

namespace {
void SetActive(engine::Ref<engine::SceneObject>& object, bool active) {
  if (engine::SceneObject* live = object.TryGet()) live->SetActive(active);
}
}  // namespace

void PlayerDamageSmokeTrail::OnCreate() {
  m_playerVehicle = GetComponent<PlayerVehicle>();
  // Settled once here, so an id changed later does not alter whether sound is used.
  m_hasAudio = !damageAudioId.empty();
}

void PlayerDamageSmokeTrail::Clear() {
  SetActive(lightSmokeTrailGameObject, false);
  SetActive(heavySmokeTrailGameObject, false);
  if (m_hasAudio && engine::Audio::Exists() && engine::Audio::Get().IsPlaying(damageAudioId))
    engine::Audio::Get().Stop(damageAudioId);
}

void PlayerDamageSmokeTrail::Update() {
  const PlayerVehicle* vehicle = m_playerVehicle.TryGet();
  if (!vehicle) return;
  const float share = vehicle->currentHealthPercentage();
  if (share == m_healthPercentage) return;
  m_healthPercentage = share;
  Follow(share);
}

void PlayerDamageSmokeTrail::Follow(float share) {
  // The two tests are independent: with thresholds of 0.5 and 0.25, a share of 0.2 shows both
  // trails, 0.4 only the light one, and 0 neither.
  SetActive(lightSmokeTrailGameObject, share > 0 && share < lightDamageThreshold);
  SetActive(heavySmokeTrailGameObject, share > 0 && share < heavyDamageThreshold);
  if (!m_hasAudio || !engine::Audio::Exists()) return;
  engine::Audio& audio = engine::Audio::Get();
  // Reads the vehicle unchecked, so the caller must make sure it exists, as Update does.
  const bool exploding = m_playerVehicle->vehicleState == VehicleState::Exploading;
  const bool playing = audio.IsPlaying(damageAudioId);
  // Testing playing first keeps the sound from being started again on each health change. A share
  // exactly at the threshold starts nothing, and stops the sound only when exploding.
  if (!playing && share < lightDamageThreshold && !exploding)
    audio.PlayAttached(damageAudioId, object());
  else if (playing && (share > lightDamageThreshold || exploding))
    audio.Stop(damageAudioId, fadeTime);
}

void PlayerDamageSmokeTrail::Describe(engine::Type<PlayerDamageSmokeTrail>& type) {
  type.Field("lightDamageThreshold", &PlayerDamageSmokeTrail::lightDamageThreshold)
      .Field("heavyDamageThreshold", &PlayerDamageSmokeTrail::heavyDamageThreshold)
      .Field("damageAudioId", &PlayerDamageSmokeTrail::damageAudioId)
      .Field("fadeTime", &PlayerDamageSmokeTrail::fadeTime)
      .Field("lightSmokeTrailGameObject", &PlayerDamageSmokeTrail::lightSmokeTrailGameObject)
      .Field("heavySmokeTrailGameObject", &PlayerDamageSmokeTrail::heavySmokeTrailGameObject);
}
REGISTER_COMPONENT(PlayerDamageSmokeTrail, engine::Component);

}  // namespace game
