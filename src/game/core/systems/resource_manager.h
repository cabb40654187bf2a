#pragma once

// Prepares the loading of levels from asset bundles: once its manifest is read, the game can
// ask whether a level's bundle is there. It exists only in builds that load levels from bundles,
// where the start-up chain makes it among the independent subsystems.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class ResourceManager : public engine::Component {
 public:
  /// Below the platform's bundle root: "/" + this + "/" + the platform's folder.
  std::string streamingAssetsSubFolder = "AssetBundles";

  static inline engine::Ref<ResourceManager> instance;
  /// The manifest has been read.
  static inline bool m_isReady = false;

  static bool IsReady() { return instance && m_isReady; }
  /// Whether the bundle manager has that bundle.
  bool IsResourceAvailable(const std::string& assetBundleName) const;

  static void Describe(engine::Type<ResourceManager>& type);

 protected:
  void OnCreate() override;
  void Start() override;

 private:
  engine::Routine Initialize();
};

}  // namespace game
