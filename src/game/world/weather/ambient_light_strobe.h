#pragma once

// Makes a lightning strike light up the scene: a few short flashes of the ambient light, the
// sky and the sea, each with a flash in the clouds above the bolt. It works on a copy of the sky
// that it makes itself when the level has none, and puts everything back when switched off.
//
// | operation (by name) | effect                       |
// |---------------------|------------------------------|
// | Initialize          | remembers the calm colours   |

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/color.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/level/objects/spawner_base_class.h"

namespace engine {
class Material;
class SeaSurface;
}  // namespace engine

namespace game {

class AmbientLighStrobeStrobeVFX;

class AmbientLightStrobe : public SpawnerBaseClass {
 public:
  int minCount = 1;  ///< Flashes per strike, whole-number range.
  int maxCount = 1;
  float minInterval = 0;  ///< Seconds of dark after each flash.
  float maxInterval = 0;
  float duration = 0;  ///< Seconds each flash lasts.
  engine::Color ambientFlash = engine::Color::white;
  engine::Color skyBoxFlash = engine::Color::white;
  std::string skyboxColorProperty = "_color";
  engine::Ref<engine::SeaSurface> oceanRenderer;
  engine::Color oceanFlash = engine::Color::white;
  std::string oceanColorProperty = "_AdditiveColor";
  engine::Ref<engine::SceneObject> vfxPrefab;  ///< The cloud flash, a template.

  bool initialized() const { return m_initialized; }

  void Strobe(glm::vec3 worldPosition);
  void Initialize();
  void SetSkyboxColor(engine::Color color);
  void SetOcean(engine::Color color);
  void SetAmbient(engine::Color color);
  engine::Color FetchAmbientLight() const;
  AmbientLighStrobeStrobeVFX* SpawnVFX(glm::vec3 worldPos);

  static void Describe(engine::Type<AmbientLightStrobe>& type);

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine _Initialize();
  void SetUp();
  engine::Routine EmitStrobes(glm::vec3 worldPosition);
  void CleanUp();

  bool m_initialized = false;
  bool m_cleanUpPending = false;  // one clean-up per set-up
  bool m_flashSkyBox = false;
  bool m_flashOcean = false;
  engine::Color m_initialAmbient;
  engine::Color m_initalSkybox;
  engine::Color m_initalOcean;
  /// Shared material and the copy this strobe made of it.
  std::vector<std::shared_ptr<engine::Material>> m_ownedMaterials;
  std::shared_ptr<engine::Material> m_skyboxMaterial;  // the sky copy it installed, if any
  std::shared_ptr<engine::Material> m_oceanMaterial;
};

}  // namespace game
