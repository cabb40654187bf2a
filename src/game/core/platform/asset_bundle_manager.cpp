/*
 * Finds out which asset bundles exist by listing the folders under the bundle directory.
 * Initialize checks that the directory is there and starts a routine; that routine fills the set
 * of names and then marks the shared load as done. IsDownloaded only consults that set, so it
 * answers false for everything until the first read has run.
 */
#include "game/core/platform/asset_bundle_manager.h"

#include <system_error>

#include "engine/scene/field_codec.h"
#include "engine/scene/routine.h"
#include "engine/scene/type.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/log.h"

namespace game {

namespace {
constexpr const char* kBundleRoot = "bundles";
}

void AssetBundleManager::Describe(engine::Type<AssetBundleManager>& type) {
  type.Field("sourceDirectory", &AssetBundleManager::sourceDirectory,
             "\"/\" + folders below content/bundles");
}
REGISTER_COMPONENT(AssetBundleManager, engine::Component);

void AssetBundleManager::OnCreate() { instance = this; }

std::string AssetBundleManager::PlatformFolderName() { return "StandaloneLinux"; }

std::filesystem::path AssetBundleManager::folder() const {
  std::filesystem::path path = engine::ContentFolder() / kBundleRoot;
  // The leading slash must go: appending an absolute path with `/` would discard the bundle root.
  // "/a/b" becomes "a/b" below the root.
  const std::string relative =
      sourceDirectory.starts_with('/') ? sourceDirectory.substr(1) : sourceDirectory;
  return relative.empty() ? path : path / relative;
}

std::shared_ptr<AssetBundleManager::ManifestLoad> AssetBundleManager::Initialize() {
  std::error_code error;
  if (!std::filesystem::is_directory(folder(), error)) {
    engine::log::Warning("AssetBundleManager: no bundles at {}", folder().string());
    return nullptr;
  }
  auto load = std::make_shared<ManifestLoad>();
  StartRoutine(ReadManifest(load));
  return load;
}

// The load is taken by value so that the routine shares ownership and can finish even if the
// caller drops its pointer.
engine::Routine AssetBundleManager::ReadManifest(std::shared_ptr<ManifestLoad> load) {
  co_await engine::NextFrame();
  bundles_.clear();
  std::error_code error;
  // With an error code, a folder that cannot be opened yields an empty listing instead of an
  // exception, and the load still completes.
  for (const auto& entry : std::filesystem::directory_iterator(folder(), error)) {
    if (entry.is_directory(error)) bundles_.insert(entry.path().filename().string());
  }
  // Set last, so a finished load means the set is filled.
  load->done_ = true;
}

bool AssetBundleManager::IsDownloaded(const std::string& assetBundleName) const {
  return bundles_.contains(assetBundleName);
}

}  // namespace game
