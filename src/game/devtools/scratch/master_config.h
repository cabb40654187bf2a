#pragma once

// The prototype's configuration of scenes per platform, kept as it was; the game's own is
// `QLConfig`.

#include <string_view>

#include "game/core/config/platform.h"

namespace game {

class MasterConfig {
 public:
  static constexpr std::string_view appLoaderScene = "GameLoader";
  static constexpr std::string_view mainScene = "Main_AppleTV";
  static constexpr std::string_view guiScene = "Main_V4";
  static constexpr std::string_view appLoaderSceneVR = "GameLoader_VR";
  static constexpr std::string_view mainSceneVR = "Main_VR";
  static constexpr std::string_view guiSceneVR = "Main_VR";

  static inline bool m_initialize = false;
  static inline Platform m_currentPlatform = Platform::Standalone;

  static bool Initialized() { return m_initialize; }
  static void InitiailizeWithPlatform(Platform platform) {
    m_currentPlatform = platform;
    m_initialize = true;
  }
  static std::string_view AppLoaderScene() { return appLoaderScene; }
  static std::string_view MainScene() { return mainScene; }
  static std::string_view GUIScene() { return guiScene; }
};

/// Logs "GameLoader" twice: a check that logging works.
class TestingHere {
 public:
  void Test();
};

}  // namespace game
