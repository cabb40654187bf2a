#pragma once

// A level's look, written into the scene's render settings once the level is the active scene:
// fog, ambient light, halo and flare, and a run-time copy of the level's sky, which effects may
// recolour without touching the asset.
//
// | operation (by name) | effect                    |
// |---------------------|---------------------------|
// | Apply               | writes the settings now   |

#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class RenderSettingsComponent : public engine::Component {
 public:
  static inline engine::Ref<RenderSettingsComponent> instance;

  bool fog = false;
  engine::Color fogColor{0.5f, 0.5f, 0.5f, 1};
  engine::FogMode fogMode = engine::FogMode::ExponentialSquared;
  float fogDensity = 0.01f;  ///< Per unit, exponential modes.
  float linearFogStart = 0;  ///< Units.
  float linearFogEnd = 300;  ///< Units.
  engine::Color ambientLight{0.2f, 0.2f, 0.2f, 1};
  engine::Asset<engine::Material> skyboxMaterial;  ///< The level's sky as authored.
  float haloStrength = 0.5f;
  float flareStrength = 1;

  void Apply();

  static void Describe(engine::Type<RenderSettingsComponent>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine _Apply();
};

}  // namespace game
