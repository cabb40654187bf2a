/*
 * Points the asset bundle manager at the platform's bundle folder, starts its initialisation and
 * marks itself ready when the manifest load is done. Start runs this as a routine; availability
 * questions are passed on to the bundle manager.
 */
#include "game/core/systems/resource_manager.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "game/core/platform/asset_bundle_manager.h"

namespace game {

void ResourceManager::Describe(engine::Type<ResourceManager>& type) {
  type.Field("streamingAssetsSubFolder", &ResourceManager::streamingAssetsSubFolder,
             "folder of the bundles below the platform's bundle root");
}
REGISTER_COMPONENT(ResourceManager, engine::Component);

void ResourceManager::OnCreate() { instance = this; }

void ResourceManager::Start() { StartRoutine(Initialize()); }

engine::Routine ResourceManager::Initialize() {
  object().SurviveSceneChanges();
  AssetBundleManager* bundles = AssetBundleManager::instance.TryGet();
  // Leaving early, here or when no load is returned, does not set `m_isReady`.
  if (!bundles) co_return;
  const std::string platform = AssetBundleManager::PlatformFolderName();
  // An empty subfolder drops its own slash too, giving "/" and the platform folder rather than a
  // double slash.
  bundles->sourceDirectory = streamingAssetsSubFolder.empty()
                                 ? "/" + platform
                                 : "/" + streamingAssetsSubFolder + "/" + platform;
  std::shared_ptr<AssetBundleManager::ManifestLoad> load = bundles->Initialize();
  if (!load) co_return;
  // The lambda holds its own shared pointer, which keeps the load alive while it is polled.
  co_await engine::Until([load] { return load->isDone(); });
  m_isReady = true;
}

bool ResourceManager::IsResourceAvailable(const std::string& assetBundleName) const {
  const AssetBundleManager* bundles = AssetBundleManager::instance.TryGet();
  return bundles && bundles->IsDownloaded(assetBundleName);
}

}  // namespace game
