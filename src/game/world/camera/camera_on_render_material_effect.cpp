/*
 * Installs mat as the full-screen pass of the camera on its own object for as long as the
 * component is enabled.
 */
#include "game/world/camera/camera_on_render_material_effect.h"

#include "engine/render/camera.h"
#include "engine/scene/field_codec.h"

namespace game {

void CameraOnRenderMaterialEffect::Describe(engine::Type<CameraOnRenderMaterialEffect>& type) {
  type.Field("mat", &CameraOnRenderMaterialEffect::mat, "material of the pass");
}
REGISTER_COMPONENT(CameraOnRenderMaterialEffect, engine::Component);

void CameraOnRenderMaterialEffect::OnEnable() {
  m_camera = GetComponent<engine::Camera>();
  if (engine::Camera* camera = m_camera.TryGet()) camera->fullScreenPass = mat.shared();
}

void CameraOnRenderMaterialEffect::OnDisable() {
  engine::Camera* camera = m_camera.TryGet();
  // Something else may have set its own pass since; the slot is emptied only if it still holds
  // this material.
  if (camera && camera->fullScreenPass == mat.shared()) camera->fullScreenPass = nullptr;
}

}  // namespace game
