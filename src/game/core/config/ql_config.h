#pragma once

// The build's switches and platform facts, and the few stored settings that the whole game reads
// through one place. Other code reads these values instead of spelling keys and switches itself.
//
// The quality levels are the game's own list, "min" (index 0) and "max" (index 1); the index of
// the selected one is what the renderer is given.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/config/platform.h"
#include "game/core/config/quality_level_definition.h"
#include "game/core/text/language.h"

namespace game {

class QLConfig {
 public:
  QLConfig() = delete;

  /// The developer build (the `dev` preset): it has the developer overlay and feedback form.
#ifdef VANTORR_DEVTOOLS
  static constexpr bool DevelopmentBuild = true;
#else
  static constexpr bool DevelopmentBuild = false;
#endif

  static constexpr bool PreBuildLevelObjectPools = true;
  static constexpr bool PreBuildUIPools = true;
  /// Seconds between collections in game; negative: none.
  static constexpr float InGameGarbageCollectionInterval = -1;
  static constexpr bool RenderWorldCameraToTexture = false;
  /// Seconds: a frame longer than this counts as a freeze.
  static constexpr float ApplicationFreezeDeltaTimeThrehold = 0.1f;
  static constexpr bool ByPassUnlocking = false;
  static constexpr bool ShowFeedBackForm = DevelopmentBuild;
  static constexpr std::string_view Version = "Store.1.0.4.5";
  static constexpr bool PlatformSupportsAds = true;
  static constexpr bool UseAssetBundles = false;
  static constexpr std::string_view LoaderSceneFileName = "GameLoader";
  static constexpr std::string_view MainSceneFileName = "Main";
  static constexpr bool UseSocialFeatures = true;
  /// Left false: the game shows its own achievement pop-ups on every platform.
  static inline bool UsingNativeAchivementPopups = false;
  static inline bool AllowOpenNativeSocialPlatformUI = false;
  static inline bool UseDeviceNotifications = false;
  static constexpr game::Platform Platform = game::Platform::Standalone;
  static constexpr std::string_view TextDatabaseResourceName = "TextDatabase";
  static constexpr std::string_view UseSocialFeaturesPlayerPrefsKey = "USE_SOCIAL";

  /// The stored integer "unlock_levels" is 1.
  static bool UnlockAllLevels();
  static bool ShowDebugOverlay() { return DevelopmentBuild; }
  static void SetShowDebugOverlay(bool show);
  /// Stored "LAST_LAUNCHED_VERSION"; "UNKNOWN" when absent.
  static std::string LastLaunchedVersion();
  static void SetLastLaunchedVersion(std::string_view version);

  /// The languages the game is translated into, English first.
  static std::span<const Language> SupportedLanguages();

  /// The definition named by the stored "QUALITY_LEVEL", or "min" when none is stored.
  static const QualityLevelDefinition& QualityLevel();
  /// Selects the level of that name and stores it; an unknown name logs and changes nothing.
  static void SetQualityLevel(std::string_view name);
  /// The game's quality levels by index.
  static std::span<const std::string_view> QualityLevelNames();
  /// The index of the selected level; "min" until one is set.
  static int QualityLevelIndex();

  /// Stores "USE_SOCIAL" and writes the settings at once.
  static void SaveUseSocialUserPreference(bool useSocial);
  static bool PlatformHasSocialFeatures(game::Platform platform);
  static QLSocialPlatform GetSocialPlatform(game::Platform platform);
  static bool UseAutomaticControlSchemeSelection(game::Platform platform);
};

}  // namespace game
