/*
 * Runs a storm as one coroutine. On creation it looks up the strobe and the spawner on its own
 * object and hands them the cloud and bolt templates. Enabling calls Activate, which starts the
 * loop; each round spawns a bolt, lets the strobe flash above it and then waits a random time.
 * Clearing isActive is what ends the loop.
 */
#include "game/world/weather/thunder_storm.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "game/world/effects/spawn_prefabs_withing_bounding_box.h"
#include "game/world/weather/ambient_light_strobe.h"

namespace game {

namespace {

// Added to the bolt's y, so a bolt at (10, 0, 20) gets its cloud flash at (10, 1000, 20).
constexpr float kCloudHeightAboveBolt = 1000;

}  // namespace

void ThunderStorm::Describe(engine::Type<ThunderStorm>& type) {
  using C = ThunderStorm;
  type.Field("isActive", &C::isActive)
      .Field("disableStrobe", &C::disableStrobe)
      .Field("minInterval", &C::minInterval, "seconds")
      .Field("maxInterval", &C::maxInterval, "seconds")
      .Field("lightingBoltPrefab", &C::lightingBoltPrefab, "template")
      .Field("cloudLightingPrefab", &C::cloudLightingPrefab, "template")
      .Operation("Activate", &C::Activate)
      .Operation("DeActivate", &C::DeActivate);
}
REGISTER_COMPONENT(ThunderStorm, engine::Component);

void ThunderStorm::OnCreate() {
  m_ambientLightStrobe = GetComponent<AmbientLightStrobe>();
  if (AmbientLightStrobe* strobe = m_ambientLightStrobe.TryGet())
    strobe->vfxPrefab = cloudLightingPrefab;
  m_spawner = GetComponent<SpawnPrefabsWithingBoundingBox>();
  if (SpawnPrefabsWithingBoundingBox* spawner = m_spawner.TryGet())
    spawner->prefab = lightingBoltPrefab;
}

void ThunderStorm::OnEnable() { Activate(); }

void ThunderStorm::Activate() {
  // Must be set before the routine starts, because the loop tests it before its first bolt.
  isActive = true;
  StartRoutine(ThunderstormUpdateLoop());
}

std::vector<SpawnObjectData> ThunderStorm::LevelObjectPoolRequirements() const {
  std::vector<SpawnObjectData> requirements;
  // One instance of each template is asked for; an unset template is left out.
  if (lightingBoltPrefab) requirements.emplace_back(lightingBoltPrefab, 1);
  if (cloudLightingPrefab) requirements.emplace_back(cloudLightingPrefab, 1);
  return requirements;
}

// Without a bolt there is no strike: the flash needs the bolt's place.
engine::Routine ThunderStorm::ThunderstormUpdateLoop() {
  engine::Random& random = engine::World::Get().random();
  while (isActive) {
    // Both references are resolved again each round, so no raw pointer is kept across the wait.
    SpawnPrefabsWithingBoundingBox* spawner = m_spawner.TryGet();
    const engine::SceneObject* bolt = spawner ? spawner->Spawn() : nullptr;
    AmbientLightStrobe* strobe = m_ambientLightStrobe.TryGet();
    if (bolt && strobe && !disableStrobe)
      strobe->Strobe(bolt->position() + glm::vec3(0, kCloudHeightAboveBolt, 0));
    // The wait follows the bolt, so a new storm drops its first without delay, and isActive is
    // read again only after waking.
    co_await engine::Seconds(random.Range(minInterval, maxInterval));
  }
}

}  // namespace game
