/*
 * Copies its fields into the active render settings. OnEnable publishes the component as instance
 * and starts _Apply, which waits for the right scene and then calls Apply; Apply can also be run
 * by name. The sky goes in as a copy from DynamicSharedMaterialsCache, whose entry OnDestroy
 * drops.
 */
#include "game/world/rendering/render_settings_component.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "game/world/rendering/dynamic_shared_materials_cache.h"
#include "game/world/rendering/skybox_sun_settings.h"

namespace game {

void RenderSettingsComponent::Describe(engine::Type<RenderSettingsComponent>& type) {
  using C = RenderSettingsComponent;
  type.Field("fog", &C::fog)
      .Field("fogColor", &C::fogColor)
      .Field("fogMode", &C::fogMode)
      .Field("fogDensity", &C::fogDensity, "per unit")
      .Field("linearFogStart", &C::linearFogStart, "units")
      .Field("linearFogEnd", &C::linearFogEnd, "units")
      .Field("ambientLight", &C::ambientLight)
      .Field("skyboxMaterial", &C::skyboxMaterial)
      .Field("haloStrength", &C::haloStrength)
      .Field("flareStrength", &C::flareStrength)
      .Operation("Apply", &C::Apply);
}
REGISTER_COMPONENT(RenderSettingsComponent, engine::Component);

void RenderSettingsComponent::OnEnable() {
  instance = this;
  StartRoutine(_Apply());
}

void RenderSettingsComponent::OnDisable() {
  // A component enabled later may have taken over instance, so it is cleared only while it still
  // points here.
  if (instance.TryGet() == this) instance = nullptr;
}

void RenderSettingsComponent::OnDestroy() {
  if (instance.TryGet() == this) instance = nullptr;
  if (DynamicSharedMaterialsCache::ExistsInCache(skyboxMaterial.shared()))
    DynamicSharedMaterialsCache::RemoveFromCache(skyboxMaterial.shared());
}

engine::Routine RenderSettingsComponent::_Apply() {
  // Apply writes to whichever settings are active, so it has to wait until this object's scene is
  // the active one.
  co_await engine::Until([this] { return engine::World::Get().activeScene() == object().scene(); });
  Apply();
}

void RenderSettingsComponent::Apply() {
  engine::RenderSettings& settings = engine::RenderSettings::Active();
  settings.fog.enabled = fog;
  settings.fog.color = fogColor;
  settings.fog.mode = fogMode;
  settings.fog.density = fogDensity;
  settings.fog.start = linearFogStart;
  settings.fog.end = linearFogEnd;
  settings.ambientSky = ambientLight;
  settings.ambientEquator = ambientLight;
  settings.ambientGround = ambientLight;
  // A repeated Apply takes the existing copy, so what effects have changed on it stays. Without a
  // skyboxMaterial the current sky is left alone.
  if (const auto& sky = skyboxMaterial.shared()) {
    settings.skyMaterial = DynamicSharedMaterialsCache::ExistsInCache(sky)
                               ? DynamicSharedMaterialsCache::GetCached(sky)
                               : DynamicSharedMaterialsCache::CreateCached(sky);
  }
  // Comes after the sky is set, because ApplySettings writes the sun to the active sky material
  // and would otherwise change the previous one.
  if (SkyboxSunSettings* sun = GetComponent<SkyboxSunSettings>()) sun->ApplySettings();
  settings.halo = haloStrength;
  settings.flare = flareStrength;
}

}  // namespace game
