#pragma once

// The game's own asset-bundle manager: bundles are folders of content under content/bundles/,
// in a sub-folder per platform. Loading the manifest lists the bundles that are there; a bundle
// that is listed counts as downloaded, since this build ships every bundle it has.
//
// One instance lives in a scene; the resource manager asks it for its manifest and levels ask it
// whether their bundle is there.

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class AssetBundleManager : public engine::Component {
 public:
  /// The manifest being read; done in a later tick, never inside the call that asked for it.
  class ManifestLoad {
   public:
    bool isDone() const { return done_; }

   private:
    friend class AssetBundleManager;
    bool done_ = false;
  };

  static inline engine::Ref<AssetBundleManager> instance;

  /// Below the bundle root, "/" + folders; see `ResourceManager`.
  std::string sourceDirectory;

  /// The name of this platform's bundle folder.
  static std::string PlatformFolderName();
  /// Starts reading the manifest; null when the bundle folder does not exist.
  std::shared_ptr<ManifestLoad> Initialize();
  bool IsDownloaded(const std::string& assetBundleName) const;
  /// Where the bundles of `sourceDirectory` are.
  std::filesystem::path folder() const;

  static void Describe(engine::Type<AssetBundleManager>& type);

 protected:
  void OnCreate() override;

 private:
  engine::Routine ReadManifest(std::shared_ptr<ManifestLoad> load);

  std::set<std::string> bundles_;
};

}  // namespace game
