#pragma once

// A full-screen pass over what its camera draws: a flash, a tint, a fade.

#include "engine/render/material.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
}

namespace game {

class CameraOnRenderMaterialEffect : public engine::Component {
 public:
  engine::Asset<engine::Material> mat;

  static void Describe(engine::Type<CameraOnRenderMaterialEffect>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Camera> m_camera;
};

}  // namespace game
