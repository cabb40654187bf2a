/*
 * Finds the camera the HUD works with and maps world points through it. The camera lookups follow
 * a chain of references and return null as soon as a needed link is missing. HudCamera falls back
 * to the player's camera, but ToHud uses the world camera alone, so a point may get no position
 * while HudCamera still returns a camera.
 */
#include "game/ui/hud/hud_projection.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/core/systems/game_systems.h"
#include "game/player/player_script.h"
#include "game/progress/player_manager.h"
#include "game/ui/screen_manager.h"
#include "game/world/camera/camera_rig.h"

namespace game {

engine::Camera* HudProjection::WorldCamera() {
  ScreenManager* screens = ScreenManager::instance.TryGet();
  engine::SceneObject* rigObject = screens ? screens->CurrentWorldCamera() : nullptr;
  CameraRig* rig = rigObject ? rigObject->GetComponent<CameraRig>() : nullptr;
  return rig ? rig->camera.TryGet() : nullptr;
}

engine::Camera* HudProjection::PlayerCamera() {
  PlayerManager* players = GameSystems::isReady ? GameSystems::PlayerManager() : nullptr;
  PlayerScript* player = players ? players->currentPlayer.TryGet() : nullptr;
  engine::SceneObject* cameraObject = player ? player->playerCamera.TryGet() : nullptr;
  if (!cameraObject) return nullptr;
  // The shipped player's rig carries its camera on its own object; a rig may also hold it below.
  if (const CameraRig* rig = cameraObject->GetComponent<CameraRig>(); rig && rig->camera)
    return rig->camera.TryGet();
  for (engine::SceneObject* child : cameraObject->children())
    if (auto* camera = child->GetComponent<engine::Camera>()) return camera;
  return nullptr;
}

engine::Camera* HudProjection::HudCamera() {
  engine::Camera* camera = WorldCamera();
  return camera ? camera : PlayerCamera();
}

std::optional<glm::vec2> HudProjection::ToHud(glm::vec3 world) {
  engine::Camera* camera = WorldCamera();
  if (!camera) return std::nullopt;
  glm::vec3 viewport = camera->WorldToViewportPoint(world);
  // For a point on or behind the camera plane, the projected x and y do not mark a visible place.
  if (viewport.z <= 0) return std::nullopt;
  // The instance is there, since WorldCamera found its camera through it. A viewport point of
  // (0.5, 0.25) on a 1920 by 1080 rectangle gives (960, 270).
  return glm::vec2(viewport) * ScreenManager::instance->VisibleUIRectResolution();
}

}  // namespace game
