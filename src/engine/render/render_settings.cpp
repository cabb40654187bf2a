/*
 * Describes the look of a scene field by field and connects it to the scene's `render:` block. The
 * Describe functions list the fields by name, and the reader registered below uses that list to
 * fill the settings object held by the scene being read. Active then finds the same object again
 * through the world's active scene.
 */
#include "engine/render/render_settings.h"

#include "engine/content/scene_settings_readers.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/world.h"

namespace engine {

void Fog::Describe(Type<Fog>& type) {
  type.Field("enabled", &Fog::enabled)
      .Field("mode", &Fog::mode)
      .Field("color", &Fog::color, "and the horizon's")
      .Field("density", &Fog::density, "per unit, exponential modes")
      .Field("start", &Fog::start, "units, linear mode")
      .Field("end", &Fog::end, "units, linear mode");
}
REGISTER_RECORD(Fog);

void Sky::Describe(Type<Sky>& type) {
  type.Field("zenith", &Sky::zenith)
      .Field("ground", &Sky::ground)
      .Field("sunSize", &Sky::sunSize, "radians")
      .Field("sunHardness", &Sky::sunHardness, "0..1")
      .Field("sunOpacity", &Sky::sunOpacity, "0..1")
      .Field("clouds", &Sky::clouds, "0..1")
      .Field("stars", &Sky::stars, "0..1")
      .Field("aurora", &Sky::aurora, "0..1");
}
REGISTER_RECORD(Sky);

void RenderSettings::Describe(Type<RenderSettings>& type) {
  type.Field("fog", &RenderSettings::fog)
      .Field("ambientSky", &RenderSettings::ambientSky)
      .Field("ambientEquator", &RenderSettings::ambientEquator)
      .Field("ambientGround", &RenderSettings::ambientGround)
      .Field("sky", &RenderSettings::sky)
      .Field("halo", &RenderSettings::halo, "0..1")
      .Field("flare", &RenderSettings::flare, "0..1");
}
REGISTER_RECORD(RenderSettings);

namespace {
// A scene's `render:` block, beside its roots.
const bool kReaderRegistered = [] {
  // Runs during static initialisation; the constant exists only to trigger this call.
  SceneSettingsReaders::Register(
      "render", [](Scene& scene, const ContentNode& value, ReadContext& context) {
        // Writes straight into this scene's own settings, so scenes do not share values.
        ReadDescribedFields(TypeOf<RenderSettings>(), &scene.Settings<RenderSettings>(), value,
                            context);
      });
  return true;
}();
}  // namespace

// The result is a live reference, so writes take effect on that scene. Ask again after the active
// scene changes, or the old scene's settings are edited. Without a world or an active scene,
// callers share one static object, which keeps what they write.
RenderSettings& RenderSettings::Active() {
  static RenderSettings fallback;
  if (World::Exists())
    if (Scene* scene = World::Get().activeScene()) return scene->Settings<RenderSettings>();
  return fallback;
}

}  // namespace engine
