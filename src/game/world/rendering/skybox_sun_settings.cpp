/*
 * Turns two angles into a direction, writes it with the look of the disc to the active sky
 * material, and aims the flare by it. ApplySettings reads the sky at the moment of the call, so
 * the sky must be in place first, as RenderSettingsComponent::Apply arranges.
 */
#include "game/world/rendering/skybox_sun_settings.h"

#include <cmath>

#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"

namespace game {

namespace {

constexpr float kDegreesToRadians = 0.017453292f;

}  // namespace

void SkyboxSunSettings::Describe(engine::Type<SkyboxSunSettings>& type) {
  using C = SkyboxSunSettings;
  type.Field("direction", &C::direction, "degrees")
      .Field("elevation", &C::elevation, "degrees")
      .Field("sunSize", &C::sunSize)
      .Field("sunOpacity", &C::sunOpacity)
      .Field("sunHardness", &C::sunHardness)
      .Field("flarePrefab", &C::flarePrefab, "template")
      .Operation("ApplySettings", &C::ApplySettings);
}
REGISTER_COMPONENT(SkyboxSunSettings, engine::Component);

// Gives a vector of length 1 with y up: direction 90 and elevation 30 give about (0, 0.5, 0.87),
// and elevation 90 gives about (0, 1, 0) whatever the direction.
glm::vec3 SkyboxSunSettings::SunPos() const {
  const float d = direction * kDegreesToRadians;
  const float e = elevation * kDegreesToRadians;
  return {std::cos(d) * std::cos(e), std::sin(e), std::sin(d) * std::cos(e)};
}

void SkyboxSunSettings::ApplySettings() {
  engine::Material* sky = engine::RenderSettings::Active().skyMaterial.get();
  if (sky && sky->HasProperty("_SunPosition")) {
    sky->SetVector("_SunPosition", glm::vec4(SunPos(), 0));
    sky->SetFloat("_SunSize", sunSize);
    sky->SetFloat("_SunOpacity", sunOpacity);
    sky->SetFloat("_SunHardness", sunHardness);
  }
  // Made once; later calls aim the same flare again.
  if (flarePrefab && !flareInstance)
    flareInstance = &engine::World::Get().Instantiate(*flarePrefab, &object());
  if (engine::SceneObject* flare = flareInstance.TryGet()) {
    flare->SetPosition(glm::vec3(0));
    // With the sun at (1, 0, 0) the flare looks toward (-1, 0, 0), the way the sunlight travels.
    flare->LookAt(-SunPos());
  }
}

}  // namespace game
