#include "game/ui/hud/world_space_anchor.h"

#include "engine/render/camera.h"
#include "engine/scene/field_codec.h"
#include "game/ui/hud/hud_projection.h"
#include "game/ui/screen_manager.h"

namespace game {

void WorldSpaceAnchor::Describe(engine::Type<WorldSpaceAnchor>& type) {
  type.Field("worldSpacePosition", &WorldSpaceAnchor::worldSpacePosition, "the point followed");
}
REGISTER_COMPONENT(WorldSpaceAnchor, engine::Component);

void WorldSpaceAnchor::Update() {
  engine::Camera* camera = HudProjection::WorldCamera();
  if (!camera) return;
  // In GUI units like every other HUD placement, so that it lands right on any window.
  glm::vec3 viewport = camera->WorldToViewportPoint(worldSpacePosition);
  glm::vec2 gui = glm::vec2(viewport) * ScreenManager::instance->guiResolution();
  object().SetLocalPosition({gui.x, gui.y, object().localPosition().z});
}

}  // namespace game
