#include "game/ui/hud/world_space_anchor.h"

#include "engine/render/camera.h"
#include "engine/scene/field_codec.h"
#include "game/ui/screen_manager.h"
#include "game/world/camera/camera_rig.h"

namespace game {

void WorldSpaceAnchor::Describe(engine::Type<WorldSpaceAnchor>& type) {
  type.Field("worldSpacePosition", &WorldSpaceAnchor::worldSpacePosition, "the point followed");
}
REGISTER_COMPONENT(WorldSpaceAnchor, engine::Component);

void WorldSpaceAnchor::Update() {
  ScreenManager* screens = ScreenManager::instance.TryGet();
  engine::SceneObject* rigObject = screens ? screens->CurrentWorldCamera() : nullptr;
  CameraRig* rig = rigObject ? rigObject->GetComponent<CameraRig>() : nullptr;
  engine::Camera* camera = rig ? rig->camera.TryGet() : nullptr;
  if (!camera || !screens) return;
  // In GUI units like every other HUD placement, so that it lands right on any window.
  glm::vec3 viewport = camera->WorldToViewportPoint(worldSpacePosition);
  glm::vec2 gui = glm::vec2(viewport) * screens->guiResolution();
  object().SetLocalPosition({gui.x, gui.y, object().localPosition().z});
}

}  // namespace game
