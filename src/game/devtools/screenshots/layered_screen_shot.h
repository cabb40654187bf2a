#pragma once

// Captures a scene layer by layer for marketing pictures: each layer object alone over a
// transparent background, then the sky alone, then everything, one file each, two seconds apart
// so that effects settle.

#include <filesystem>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class Camera;
}

namespace game {

class LayeredScreenShot : public engine::Component {
 public:
  /// Stored setting that names the output folder; the screenshot folder without it.
  static constexpr std::string_view kFolderSetting = "LAYERED_SCREENSHOT_FOLDER";

  int sizeMultiplier = 4;
  engine::Ref<engine::SceneObject> camera;                         ///< The object with the camera.
  std::vector<engine::Ref<engine::SceneObject>> gameObjectLayers;  ///< In capture order.
  engine::Ref<engine::SceneObject> flareLayer;

  static void Describe(engine::Type<LayeredScreenShot>& type);

 protected:
  void OnEnable() override;

 private:
  engine::Routine CaptureLayers();
  void Save(const std::filesystem::path& file, int scale, bool transparent);

  engine::Ref<engine::Camera> _camera;
};

}  // namespace game
