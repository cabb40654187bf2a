/*
 * Swaps the materials of its renderers for cached copies in OnCreate, then writes the sky's cube
 * map into them when the level or the active scene changes. These events end in UpdateFromScene,
 * except for unloading, which clears the maps. UpdateFromScene skips the writes when the map
 * equals m_currentCubemap, so code that sets a map must keep that field in step, as
 * SetReflectionMaps and ClearReflectionMaps do. OnDisable ends the subscriptions and clears the
 * maps, and OnDestroy gives up the cache entries that OnCreate made.
 */
#include "game/world/rendering/update_reflection_map.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/render/model_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "game/level/loading/level_loader.h"
#include "game/level/registry/level_systems.h"
#include "game/world/rendering/dynamic_shared_materials_cache.h"

namespace game {

using Cache = DynamicSharedMaterialsCache;

namespace {

// Null stands for no sky, a sky without a texture in "_Tex", or a texture there that is not a cube
// map.
std::shared_ptr<engine::Texture> SkyCubeMap() {
  const engine::Material* sky = engine::RenderSettings::Active().skyMaterial.get();
  if (!sky) return nullptr;
  std::shared_ptr<engine::Texture> texture = sky->GetTexture("_Tex");
  return texture && texture->isCubeMap() ? texture : nullptr;
}

// "_Cube" first; "_ReflectionMap" only where there is no "_Cube".
void SetCubeProperty(engine::Material& material, const std::shared_ptr<engine::Texture>& cube) {
  if (material.HasProperty("_Cube"))
    material.SetTexture("_Cube", cube);
  else if (material.HasProperty("_ReflectionMap"))
    material.SetTexture("_ReflectionMap", cube);
}

}  // namespace

void UpdateReflectionMap::Describe(engine::Type<UpdateReflectionMap>& type) {
  type.Operation("UpdateFromScene", &UpdateReflectionMap::UpdateFromScene)
      .Operation("ClearReflectionMaps", &UpdateReflectionMap::ClearReflectionMaps);
}
REGISTER_COMPONENT(UpdateReflectionMap, engine::Component);

bool UpdateReflectionMap::HasReflectionMaps(const engine::Material& material) {
  return material.HasProperty("_Cube") || material.HasProperty("_ReflectionMap");
}

// Works in two passes: copies are registered first, then the slots are switched to them. The
// second pass takes a copy whoever registered it, so a material that another effect has already
// copied is shown as that same copy.
void UpdateReflectionMap::OnCreate() {
  const auto renderers = object().GetComponentsInChildren<engine::ModelRenderer>(true);
  for (engine::ModelRenderer* renderer : renderers) {
    for (const MaterialPtr& material : renderer->sharedMaterials()) {
      if (material && HasReflectionMaps(*material) && !Cache::ExistsInCache(material)) {
        Cache::CreateCached(material);
        // Only copies made here are recorded, since OnDestroy must not drop another user's entry.
        // These strong pointers also keep the entries from expiring once the renderers have moved
        // on to the copies.
        m_ownedMaterials.push_back(material);
      }
    }
  }
  for (engine::ModelRenderer* renderer : renderers) {
    const auto materials = renderer->sharedMaterials();
    for (std::size_t slot = 0; slot < materials.size(); ++slot) {
      MaterialPtr shown = materials[slot];
      if (MaterialPtr copy = shown ? Cache::GetCached(shown) : nullptr) {
        renderer->SetSharedMaterial(slot, copy);
        shown = copy;
      }
      // Two slots with the same material give one entry, and an empty slot is kept as a null that
      // SetReflectionMapTexture skips with a warning.
      if (std::find(usedMaterials.begin(), usedMaterials.end(), shown) == usedMaterials.end())
        usedMaterials.push_back(shown);
    }
  }
}

void UpdateReflectionMap::OnEnable() {
  LevelLoader::OnLoadingCompleted.Add(this, &UpdateReflectionMap::OnNewLevelLoaded);
  LevelLoader::OnUnLoadingStarted.Add(this, &UpdateReflectionMap::OnLevelUnloadedStarted);
  engine::World::Get().OnActiveSceneChanged.Add(this, &UpdateReflectionMap::ActiveSceneChanged);
  UpdateFromScene();
  // LevelSystems may not exist yet; the routine then subscribes as soon as it does.
  if (LevelSystems::instance)
    LevelManager::OnLevelStateChanged.Add(this, &UpdateReflectionMap::LevelStateChanged);
  else
    StartRoutine(CR_WaitForLevelManagaer());
}

void UpdateReflectionMap::Unsubscribe() {
  LevelLoader::OnLoadingCompleted.Remove(this, &UpdateReflectionMap::OnNewLevelLoaded);
  LevelLoader::OnUnLoadingStarted.Remove(this, &UpdateReflectionMap::OnLevelUnloadedStarted);
  LevelManager::OnLevelStateChanged.Remove(this, &UpdateReflectionMap::LevelStateChanged);
}

void UpdateReflectionMap::OnDisable() {
  Unsubscribe();
  engine::World::Get().OnActiveSceneChanged.Remove(this, &UpdateReflectionMap::ActiveSceneChanged);
  ClearReflectionMaps();
}

void UpdateReflectionMap::OnDestroy() {
  Cache::RemoveFromCache(m_ownedMaterials);
  m_ownedMaterials.clear();
  Unsubscribe();
}

engine::Routine UpdateReflectionMap::CR_WaitForLevelManagaer() {
  co_await engine::Until([] { return static_cast<bool>(LevelSystems::instance); });
  // Removed first so that the handler is not registered twice: OnEnable and a finished load can
  // both lead here.
  LevelManager::OnLevelStateChanged.Remove(this, &UpdateReflectionMap::LevelStateChanged);
  LevelManager::OnLevelStateChanged.Add(this, &UpdateReflectionMap::LevelStateChanged);
}

void UpdateReflectionMap::UpdateFromScene() {
  if (!engine::RenderSettings::Active().skyMaterial) {
    engine::log::Info("Update reflection maps, no skybox in scene");
    return;
  }
  // A sky without a cube map gives null, which clears the materials if a map was set before and
  // changes nothing if none was.
  std::shared_ptr<engine::Texture> cube = SkyCubeMap();
  if (cube == m_currentCubemap) return;
  m_currentCubemap = cube;
  SetReflectionMapTexture(cube);
}

void UpdateReflectionMap::SetReflectionMapTexture(const std::shared_ptr<engine::Texture>& tex) {
  for (const MaterialPtr& material : usedMaterials) {
    if (!material) {
      engine::log::Warning("SetReflectionMapTexture, material is null{}", name());
      continue;
    }
    SetCubeProperty(*material, tex);
  }
}

void UpdateReflectionMap::SetReflectionMaps(const std::shared_ptr<engine::Texture>& cubeMap) {
  m_currentCubemap = cubeMap;
  SetReflectionMapTexture(cubeMap);
}

void UpdateReflectionMap::ClearReflectionMaps() {
  // Forgetting the map as well lets a later UpdateFromScene write the same cube again, for example
  // after disabling and enabling under one sky.
  m_currentCubemap = nullptr;
  SetReflectionMapTexture(nullptr);
}

void UpdateReflectionMap::LevelStateChanged(LevelState newLevelState) {
  if (newLevelState == LevelState::LevelReady) UpdateFromScene();
}

void UpdateReflectionMap::ActiveSceneChanged(engine::Scene*, engine::Scene*) { UpdateFromScene(); }

// Renews the subscription that OnLevelUnloadedStarted removed; the maps follow when the level
// reports LevelReady.
void UpdateReflectionMap::OnNewLevelLoaded() { StartRoutine(CR_WaitForLevelManagaer()); }

void UpdateReflectionMap::OnLevelUnloadedStarted() {
  LevelManager::OnLevelStateChanged.Remove(this, &UpdateReflectionMap::LevelStateChanged);
  ClearReflectionMaps();
}

}  // namespace game
