/*
 * Routes each capture method to one of three sources: the renderer's own file output, the pixels
 * of the last picture, or a fresh drawing. Apart from the renderer's own file output, a saved
 * picture travels as a texture and ends in Write, where a null texture stands for a failed
 * capture. The asynchronous pixel methods run as routines that capture at the end of a frame and
 * write one frame later.
 */
#include "game/devtools/screenshots/ql_screen_capture.h"

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"

namespace game {
namespace {

// Folds "no renderer" and "headless" into one null, so callers have a single case to check.
engine::Renderer* Drawing() {
  engine::Renderer* renderer = engine::Renderer::Current();
  return renderer && !renderer->headless() ? renderer : nullptr;
}

std::shared_ptr<engine::Texture> AsTexture(const std::vector<std::uint8_t>& rgba, glm::ivec2 size) {
  auto texture = std::make_shared<engine::Texture>(size.x, size.y);
  // Pixels the texture refuses give null, the same answer as a failed capture.
  return texture->SetPixels(rgba) ? texture : nullptr;
}

}  // namespace

void QLScreenCapture::Describe(engine::Type<QLScreenCapture>& type) {
  type.Field("cameraOverride", &QLScreenCapture::cameraOverride, "draw only this camera");
}
REGISTER_COMPONENT(QLScreenCapture, engine::Component);

void QLScreenCapture::SaveScreenshot(CaptureMethod method, std::string filePath) {
  switch (method) {
    case CaptureMethod::AppCapture_Asynch:
      if (engine::Renderer* renderer = Drawing())
        renderer->CaptureNext(filePath);
      else
        engine::log::Warning("QLScreenCapture: nothing is drawn, so nothing is captured");
      return;
    case CaptureMethod::ReadPixels_Asynch:
      // The path is moved into the routine, which takes it by value because it runs on after this
      // call has returned.
      StartRoutine(ReadPixelsLater(std::move(filePath)));
      return;
    case CaptureMethod::RenderToTex_Asynch:
      StartRoutine(RenderToTextureLater(std::move(filePath)));
      return;
    default:
      // The synchronous methods end up here: the picture is taken and the file written before the
      // call returns.
      Write(GetScreenshot(method), filePath);
  }
}

std::shared_ptr<engine::Texture> QLScreenCapture::GetScreenshot(CaptureMethod method) {
  switch (method) {
    case CaptureMethod::RenderToTex_Synch:
      return RenderToTexture();
    case CaptureMethod::ReadPixels_Synch:
      // Reads what was drawn last and draws nothing, so changes made since then are not in the
      // picture.
      return LastPicture();
    case CaptureMethod::AppCapture_Synch: {
      // The pixels come straight from the renderer: no file in between.
      engine::Renderer* renderer = Drawing();
      std::vector<std::uint8_t> rgba;
      glm::ivec2 size{0};
      if (!renderer || !renderer->CapturePixels(engine::World::Get(), rgba, size)) return nullptr;
      return AsTexture(rgba, size);
    }
    default:
      // Asynchronous methods have no picture to hand back at the time of the call.
      return nullptr;
  }
}

std::shared_ptr<engine::Texture> QLScreenCapture::LastPicture() {
  engine::Renderer* renderer = Drawing();
  std::vector<std::uint8_t> rgba;
  glm::ivec2 size{0};
  if (!renderer || !renderer->ReadPixels(rgba, size)) return nullptr;
  return AsTexture(rgba, size);
}

// Draws again: into the override camera's own texture, or the whole picture of every camera.
std::shared_ptr<engine::Texture> QLScreenCapture::RenderToTexture() {
  engine::Renderer* renderer = Drawing();
  if (!renderer) return nullptr;
  std::vector<std::uint8_t> rgba;
  glm::ivec2 size{0};
  engine::SceneObject* holder = cameraOverride.TryGet();
  engine::Camera* camera = holder ? holder->GetComponent<engine::Camera>() : nullptr;
  if (!camera) {
    if (!renderer->CapturePixels(engine::World::Get(), rgba, size)) return nullptr;
    return AsTexture(rgba, size);
  }
  // The camera's picture is made at the screen's size, whatever size its usual target has.
  const glm::ivec2 screen = engine::Camera::screenSize();
  // Held so that the camera can get its own target back after the drawing.
  std::shared_ptr<engine::Texture> previous = camera->target;
  camera->target = engine::Texture::RenderTarget(screen.x, screen.y);
  // The order matters: the first call draws the world, which fills the camera's new target, and
  // the second reads that target back into the same rgba and size. If the drawing fails, nothing
  // is read.
  bool drawn = renderer->CapturePixels(engine::World::Get(), rgba, size) &&
               renderer->ReadPixels(rgba, size, camera);
  // Put back whether or not the drawing worked; otherwise the camera would go on drawing into the
  // temporary texture.
  camera->target = std::move(previous);
  return drawn ? AsTexture(rgba, size) : nullptr;
}

engine::Routine QLScreenCapture::ReadPixelsLater(std::string filePath) {
  co_await engine::EndOfFrame();
  std::shared_ptr<engine::Texture> picture = LastPicture();
  // Reading the pixels and encoding the PNG are both slow, so they are kept in separate frames.
  // The picture is already fixed by now.
  co_await engine::Frames(1);
  Write(picture, filePath);
}

engine::Routine QLScreenCapture::RenderToTextureLater(std::string filePath) {
  co_await engine::EndOfFrame();
  std::shared_ptr<engine::Texture> picture = RenderToTexture();
  co_await engine::Frames(1);
  engine::log::Info("Saving To: {}", filePath);
  Write(picture, filePath);
}

void QLScreenCapture::Write(const std::shared_ptr<engine::Texture>& picture,
                            const std::string& filePath) {
  // Any failure on the way here arrives as null, so no empty file is written.
  if (!picture) {
    engine::log::Warning("QLScreenCapture: nothing is drawn, so {} is not written", filePath);
    return;
  }
  const std::vector<std::uint8_t> rgba(picture->pixels().begin(), picture->pixels().end());
  if (!engine::WritePng(filePath, rgba, {picture->width(), picture->height()}))
    engine::log::Error("QLScreenCapture could not write {}", filePath);
}

}  // namespace game
