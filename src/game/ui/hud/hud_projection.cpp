#include "game/ui/hud/hud_projection.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/ui/screen_manager.h"
#include "game/world/camera/camera_rig.h"

namespace game {

engine::Camera* HudProjection::WorldCamera() {
  ScreenManager* screens = ScreenManager::instance.TryGet();
  engine::SceneObject* rigObject = screens ? screens->CurrentWorldCamera() : nullptr;
  CameraRig* rig = rigObject ? rigObject->GetComponent<CameraRig>() : nullptr;
  return rig ? rig->camera.TryGet() : nullptr;
}

std::optional<glm::vec2> HudProjection::ToHud(glm::vec3 world) {
  engine::Camera* camera = WorldCamera();
  if (!camera) return std::nullopt;
  glm::vec3 viewport = camera->WorldToViewportPoint(world);
  if (viewport.z <= 0) return std::nullopt;
  return glm::vec2(viewport) * ScreenManager::instance->VisibleUIRectResolution();
}

}  // namespace game
