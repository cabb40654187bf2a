#pragma once

// One call for the ways a developer tool can capture the screen: as the renderer writes the next
// picture, from the pixels of the last picture, or by drawing the cameras (or one camera) again
// into a texture; each at once or a frame later.

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class Texture;
}

namespace game {

class QLScreenCapture : public engine::Component {
 public:
  enum class CaptureMethod {
    AppCapture_Asynch = 0,
    AppCapture_Synch = 1,
    ReadPixels_Asynch = 2,
    ReadPixels_Synch = 3,
    RenderToTex_Asynch = 4,
    RenderToTex_Synch = 5,
  };

  engine::Ref<engine::SceneObject> cameraOverride;  ///< Draw only this object's camera.

  /// Writes a PNG by `method`; the asynchronous ones finish in a later frame.
  void SaveScreenshot(CaptureMethod method, std::string filePath);
  /// The screen now, as a texture of its pixels; none for an asynchronous method or when
  /// nothing is drawn.
  std::shared_ptr<engine::Texture> GetScreenshot(CaptureMethod method);

  static void Describe(engine::Type<QLScreenCapture>& type);

 private:
  engine::Routine ReadPixelsLater(std::string filePath);
  engine::Routine RenderToTextureLater(std::string filePath);
  std::shared_ptr<engine::Texture> RenderToTexture();
  std::shared_ptr<engine::Texture> LastPicture();
  static void Write(const std::shared_ptr<engine::Texture>& picture, const std::string& filePath);
};
ENUM_NAMES(QLScreenCapture::CaptureMethod, AppCapture_Asynch, AppCapture_Synch, ReadPixels_Asynch,
           ReadPixels_Synch, RenderToTex_Asynch, RenderToTex_Synch);

}  // namespace game
