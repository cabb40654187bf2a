#pragma once

// Gives the shiny materials of its object the cube map of whichever level sky is current, and
// follows level loads, unloads and changes of the active scene. It works on copies of the
// materials from the shared cache, so that the assets keep their own maps.

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/level/flow/level_manager.h"

namespace engine {
class Material;
class Scene;
class Texture;
}  // namespace engine

namespace game {

class UpdateReflectionMap : public engine::Component {
 public:
  using MaterialPtr = std::shared_ptr<engine::Material>;

  /// Every material its renderers show after set-up, each once.
  std::vector<MaterialPtr> usedMaterials;

  static bool HasReflectionMaps(const engine::Material& material);
  void UpdateFromScene();
  void SetReflectionMapTexture(const std::shared_ptr<engine::Texture>& tex);
  void SetReflectionMaps(const std::shared_ptr<engine::Texture>& cubeMap);
  void ClearReflectionMaps();

  static void Describe(engine::Type<UpdateReflectionMap>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnNewLevelLoaded();
  void OnLevelUnloadedStarted();
  void LevelStateChanged(LevelState newLevelState);
  void ActiveSceneChanged(engine::Scene* previous, engine::Scene* next);
  engine::Routine CR_WaitForLevelManagaer();
  void Unsubscribe();

  std::shared_ptr<engine::Texture> m_currentCubemap;
  std::vector<MaterialPtr> m_ownedMaterials;  // shared materials whose copies it made
};

}  // namespace game
