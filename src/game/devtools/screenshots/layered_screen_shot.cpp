/*
 * Runs a timed sequence on enable: the listed layers are switched off, then a routine shows them
 * one at a time and saves a picture of each. After the layers it takes one pass with the sky and
 * one last picture, both at sizeMultiplier. The camera's clear mode decides what stands behind the
 * objects, so it is set before each wait and not just before the capture.
 */
#include "game/devtools/screenshots/layered_screen_shot.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "engine/storage/stored_settings.h"
#include "game/devtools/screenshots/screenshot_folder.h"

namespace game {
namespace {
constexpr double kSettleSeconds = 2;
}  // namespace

void LayeredScreenShot::Describe(engine::Type<LayeredScreenShot>& type) {
  type.Field("sizeMultiplier", &LayeredScreenShot::sizeMultiplier, "times the window's size")
      .Field("camera", &LayeredScreenShot::camera, "the object with the camera")
      .Field("gameObjectLayers", &LayeredScreenShot::gameObjectLayers, "in capture order")
      .Field("flareLayer", &LayeredScreenShot::flareLayer, "the lens flare");
}
REGISTER_COMPONENT(LayeredScreenShot, engine::Component);

void LayeredScreenShot::OnEnable() {
  engine::SceneObject* holder = camera.TryGet();
  _camera = engine::Ref<engine::Camera>(holder ? holder->GetComponent<engine::Camera>() : nullptr);
  // Checked before any layer is switched off, so a missing camera leaves the scene as it was.
  if (!_camera) {
    engine::log::Error("{}: LayeredScreenShot has no camera", object().Path());
    return;
  }
  for (const auto& layer : gameObjectLayers)
    if (engine::SceneObject* o = layer.TryGet()) o->SetActive(false);
  _camera->clear = engine::ClearMode::DepthOnly;
  StartRoutine(CaptureLayers());
}

// A failed capture is logged and not passed on, so the routine carries on with the next picture.
void LayeredScreenShot::Save(const std::filesystem::path& file, int scale, bool transparent) {
  engine::Renderer* renderer = engine::Renderer::Current();
  if (!renderer || renderer->headless() ||
      !renderer->Capture(engine::World::Get(), file, scale, nullptr, transparent)) {
    engine::log::Warning("LayeredScreenShot: {} was not captured", file.string());
    return;
  }
  engine::log::Info("LayeredScreenShot saved {}", file.string());
}

engine::Routine LayeredScreenShot::CaptureLayers() {
  const std::string chosen = engine::StoredSettings::Instance().GetString(kFolderSetting, "");
  // A stored folder is used as it stands, with no "Screenshots" added below it.
  const std::filesystem::path folder =
      chosen.empty() ? ScreenshotFolder::Get() : std::filesystem::path(chosen);
  // The count is taken once, while the list is indexed again in each pass, so the list must not
  // shrink while the routine runs.
  const std::size_t layers = gameObjectLayers.size();
  // One pass more than there are layers, the last being the sky. Each pass waits three times 2 s,
  // so three layers make four passes and take about 24 s.
  for (std::size_t i = 0; i <= layers; ++i) {
    engine::SceneObject* layer = i < layers ? gameObjectLayers[i].TryGet() : nullptr;
    // Clearing depth alone draws no background, which lets a layer be saved with transparency; the
    // sky pass brings the background back.
    if (engine::Camera* cam = _camera.TryGet())
      cam->clear = i < layers ? engine::ClearMode::DepthOnly : engine::ClearMode::Sky;
    if (layer) layer->SetActive(true);
    co_await engine::Seconds(kSettleSeconds);
    // The capture waits for the end of the frame, when the frame's updates are done.
    co_await engine::EndOfFrame();
    // An empty reference still takes its turn, saved under "?". Layers are saved at the window's
    // size, whatever sizeMultiplier says.
    if (i < layers)
      Save(folder / ("Screenshot_Layer_" + (layer ? layer->name() : std::string("?")) + ".png"), 1,
           true);
    else
      Save(folder / "Screenshot_Layer_Skybox.png", sizeMultiplier, false);
    // The layer stays visible for a while after its capture, and the wait after switching it off
    // lets its effects fade before the next one appears.
    co_await engine::Seconds(kSettleSeconds);
    if (layer) layer->SetActive(false);
    co_await engine::Seconds(kSettleSeconds);
  }
  Save(folder / "Screenshot_Layer_LensFlare.png", sizeMultiplier, false);
}

}  // namespace game
