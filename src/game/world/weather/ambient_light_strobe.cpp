/*
 * Flashes the ambient light, the sky and the sea for a lightning strike and brings them back to
 * their calm colours. Set-up waits for the strobe's scene to become active, then records those
 * colours and prepares the materials. Each strike runs as its own routine over that shared state,
 * so strikes can overlap. Disabling or destroying the strobe undoes the set-up, and the next
 * strike sets it up again.
 */
#include "game/world/weather/ambient_light_strobe.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/render/sea_surface.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "game/world/rendering/dynamic_shared_materials_cache.h"
#include "game/world/weather/ambient_ligh_strobe_strobe_vfx.h"

namespace game {

using Cache = DynamicSharedMaterialsCache;

void AmbientLightStrobe::Describe(engine::Type<AmbientLightStrobe>& type) {
  using C = AmbientLightStrobe;
  type.Field("minCount", &C::minCount, "flashes")
      .Field("maxCount", &C::maxCount, "flashes, excluded")
      .Field("minInterval", &C::minInterval, "seconds")
      .Field("maxInterval", &C::maxInterval, "seconds")
      .Field("duration", &C::duration, "seconds per flash")
      .Field("ambientFlash", &C::ambientFlash)
      .Field("skyBoxFlash", &C::skyBoxFlash)
      .Field("skyboxColorProperty", &C::skyboxColorProperty)
      .Field("oceanRenderer", &C::oceanRenderer)
      .Field("oceanFlash", &C::oceanFlash)
      .Field("oceanColorProperty", &C::oceanColorProperty)
      .Field("vfxPrefab", &C::vfxPrefab, "template")
      .Operation("Initialize", &C::Initialize);
}
REGISTER_COMPONENT(AmbientLightStrobe, SpawnerBaseClass);

void AmbientLightStrobe::Initialize() { StartRoutine(_Initialize()); }

void AmbientLightStrobe::Strobe(glm::vec3 worldPosition) {
  // Set-up may still be waiting for the scene when the strike begins; `EmitStrobes` allows for
  // that.
  if (!m_initialized) Initialize();
  StartRoutine(EmitStrobes(worldPosition));
}

engine::Routine AmbientLightStrobe::_Initialize() {
  // The render settings used by `SetUp` are those of the active scene, so running earlier would
  // record another scene's colours.
  co_await engine::Until([this] { return engine::World::Get().activeScene() == object().scene(); });
  // Several calls may have been waiting together. A second set-up would forget the materials owned
  // by the first and could record a flash as the calm colour.
  if (!m_initialized) SetUp();
}

// The sky is flashed on a copy: the level's own copy when it has one, else one made here and
// owned by this strobe. The sea's material is flashed where it is, and its copy only keeps the
// calm colour.
void AmbientLightStrobe::SetUp() {
  engine::RenderSettings& settings = engine::RenderSettings::Active();
  // Leaves `m_initialized` unset, so a later strike tries again once there is a sky.
  if (!settings.skyMaterial) return;
  m_initialAmbient = settings.ambientSky;
  m_ownedMaterials.clear();
  m_skyboxMaterial = nullptr;
  m_flashSkyBox = false;
  if (settings.skyMaterial->HasProperty(skyboxColorProperty)) {
    // A sky that is already a cached copy is flashed in place and not listed as owned, so
    // `CleanUp` leaves it installed.
    if (!Cache::MaterialInstanceIsCached(settings.skyMaterial)) {
      std::shared_ptr<engine::Material> copy = Cache::CreateCached(settings.skyMaterial);
      // The list holds the original material, not the copy, so it has to be stored before the
      // settings are switched over.
      m_ownedMaterials.push_back(settings.skyMaterial);
      settings.skyMaterial = copy;
      m_skyboxMaterial = copy;
    }
    m_flashSkyBox = true;
    m_initalSkybox = settings.skyMaterial->GetColor(skyboxColorProperty);
  }
  m_flashOcean = false;
  const engine::SeaSurface* sea = oceanRenderer.TryGet();
  if (sea && sea->material && sea->material->HasProperty(oceanColorProperty)) {
    const std::shared_ptr<engine::Material>& seaMaterial = sea->material;
    // Makes an entry only if the sea's material is neither a copy nor already has one. An entry
    // made elsewhere is thus not listed as owned and not removed by this strobe.
    if (!Cache::MaterialInstanceIsCached(seaMaterial) && !Cache::ExistsInCache(seaMaterial)) {
      Cache::CreateCached(seaMaterial);
      m_ownedMaterials.push_back(seaMaterial);
    }
    m_oceanMaterial = Cache::GetCached(seaMaterial);
    // Read from the cached copy because `SetOcean` writes to the sea's own material, which another
    // strobe may have lit at this moment.
    m_initalOcean = m_oceanMaterial->GetColor(oceanColorProperty);
    m_flashOcean = true;
  }
  m_initialized = true;
  m_cleanUpPending = true;
}

engine::Color AmbientLightStrobe::FetchAmbientLight() const {
  return engine::RenderSettings::Active().ambientSky;
}

// Gives sky, equator and ground the same colour, so the whole ambient light flashes evenly.
void AmbientLightStrobe::SetAmbient(engine::Color color) {
  engine::RenderSettings& settings = engine::RenderSettings::Active();
  settings.ambientSky = color;
  settings.ambientEquator = color;
  settings.ambientGround = color;
}

void AmbientLightStrobe::SetSkyboxColor(engine::Color color) {
  // Fetched anew on each call, so the colour goes to whichever sky is installed now: the copy
  // during a strike, the original once `CleanUp` has swapped it back.
  engine::Material* sky = engine::RenderSettings::Active().skyMaterial.get();
  if (!sky || !sky->HasProperty(skyboxColorProperty)) {
    engine::log::Error("SetSkyboxColor failed, could not find property: {}", skyboxColorProperty);
    return;
  }
  sky->SetColor(skyboxColorProperty, color);
}

void AmbientLightStrobe::SetOcean(engine::Color color) {
  const engine::SeaSurface* sea = oceanRenderer.TryGet();
  if (sea && sea->material) sea->material->SetColor(oceanColorProperty, color);
}

AmbientLighStrobeStrobeVFX* AmbientLightStrobe::SpawnVFX(glm::vec3 worldPos) {
  engine::SceneObject* prefab = vfxPrefab.TryGet();
  engine::SceneObject* effect =
      prefab ? InstantiateLevelObject(*prefab, worldPos, glm::quat(1, 0, 0, 0)) : nullptr;
  // Null if there is no template, if nothing was spawned or if the spawned object lacks the
  // component; the strike then runs without a cloud flash.
  return effect ? effect->GetComponent<AmbientLighStrobeStrobeVFX>() : nullptr;
}

// Between flashes the light goes back to the calm colour remembered at set-up, not to what was
// lit when this strike began: another strike may be flashing then.
engine::Routine AmbientLightStrobe::EmitStrobes(glm::vec3 worldPosition) {
  engine::Ref<AmbientLighStrobeStrobeVFX> effect = SpawnVFX(worldPosition);
  // Before set-up has finished there is no remembered colour, so the current ambient light has to
  // do.
  const engine::Color calm = m_initialized ? m_initialAmbient : FetchAmbientLight();
  engine::Random& random = engine::World::Get().visualRandom();
  // The upper bound is excluded: 2 and 5 give two, three or four flashes. The `max` keeps the
  // range from being reversed when `maxCount` is below `minCount`.
  const int count = random.Range(minCount, std::max(minCount, maxCount));
  for (int flash = 0; flash < count; ++flash) {
    SetAmbient(ambientFlash);
    if (m_flashSkyBox) SetSkyboxColor(skyBoxFlash);
    if (m_flashOcean) SetOcean(oceanFlash);
    if (AmbientLighStrobeStrobeVFX* cloud = effect.TryGet()) cloud->Show();
    co_await engine::Seconds(duration);
    // Looked up again after the wait, since the effect may have been destroyed in the meantime.
    if (AmbientLighStrobeStrobeVFX* cloud = effect.TryGet()) cloud->Hide();
    SetAmbient(calm);
    if (m_flashOcean) SetOcean(m_initalOcean);
    if (m_flashSkyBox) SetSkyboxColor(m_initalSkybox);
    co_await engine::Seconds(random.Range(minInterval, maxInterval));
  }
  co_await engine::NextFrame();
}

void AmbientLightStrobe::OnDisable() {
  // Stopped before the clean-up, or a waiting strike could resume and write its colours over the
  // restored ones.
  StopAllRoutines();
  CleanUp();
}

void AmbientLightStrobe::OnDestroy() { CleanUp(); }

// Once per set-up: disabling and then destroying must not undo twice. Only a sky copy that this
// strobe installed is taken down again; the level's own copy stays, with its sun.
void AmbientLightStrobe::CleanUp() {
  if (!m_cleanUpPending) return;
  m_cleanUpPending = false;
  // Lets the next strike set everything up afresh.
  m_initialized = false;
  // The active settings now belong to another scene and must not be touched, so only the cache
  // entries are given up.
  if (engine::World::Get().activeScene() != object().scene()) {
    Cache::RemoveFromCache(m_ownedMaterials);
    m_ownedMaterials.clear();
    return;
  }
  SetAmbient(m_initialAmbient);
  engine::RenderSettings& settings = engine::RenderSettings::Active();
  // The original is looked up while the cache still has its entry, so this has to come before the
  // removal. A sky installed by someone else since set-up is left in place.
  if (m_skyboxMaterial && settings.skyMaterial == m_skyboxMaterial)
    settings.skyMaterial = Cache::GetShared(m_skyboxMaterial);
  Cache::RemoveFromCache(m_ownedMaterials);
  m_ownedMaterials.clear();
  m_skyboxMaterial = nullptr;
  // Runs after the swap, so a strike cut short in mid-flash leaves the calm colour on the sky that
  // remains.
  if (m_flashSkyBox) SetSkyboxColor(m_initalSkybox);
  if (m_flashOcean) SetOcean(m_initalOcean);
}

}  // namespace game
