#pragma once

// One level of the catalogue: its id, name and scene, whether it can be played, where it stands
// in the suggested order, whether it counts in star totals, how it is unlocked and its ad policy.

#include <string>

#include "engine/scene/enum.h"
#include "engine/scene/type.h"

namespace game {

enum class AdType { FullScreen = 0, Interstitial = 1, Rewarded = 2, Video = 3, Banner = 4 };
ENUM_NAMES(AdType, FullScreen, Interstitial, Rewarded, Video, Banner);

struct LevelDefinition {
  enum class Availability { Available = 0, ComingSoon = 1, NotAvailable = 2 };
  enum class ScoringContribution { AlwaysCount = 0, PostiveContribution = 1, Ignore = 2 };
  enum class UnlockCriteria {
    AlwaysUnlocked = 0,
    Rating = 1,
    Hierarchy = 2,
    HierarchyAndRating = 3
  };
  enum class RatingUnlockCriteria { Average = 0, PreRequisiteLevel = 1 };
  enum class HierarchyUnlockCriteria { ParentLevelCompleted = 0, PreRequisteLevelCompleted = 1 };
  enum class AllowAds { Always = 0, OnReplay = 1, Never = 2 };

  std::string name;
  /// Place in the suggested play order; negative: outside it.
  int suggestedCompletionOrder = 0;
  std::string levelID;
  Availability availability = Availability::Available;
  ScoringContribution scoringContribution = ScoringContribution::AlwaysCount;
  std::string assetBundleName;  ///< Empty when the scene is part of the build.
  std::string sceneFileName;
  std::string prerequisiteLevelID;  ///< Empty ends a prerequisite chain.
  float requiredRating = 0;         ///< Stars needed to unlock; 0 or less means 0.5.
  UnlockCriteria unlockingCriteria = UnlockCriteria::AlwaysUnlocked;
  RatingUnlockCriteria ratingUnlockCriteria = RatingUnlockCriteria::Average;
  HierarchyUnlockCriteria hierarchyUnlockCriteria = HierarchyUnlockCriteria::ParentLevelCompleted;
  std::string parentLevelID;  ///< Where the progress map draws the path from.
  std::string previousLevelID;
  std::string nextLevelID;
  AllowAds allowAds = AllowAds::Always;
  game::AdType adType = game::AdType::FullScreen;

  static void Describe(engine::Type<LevelDefinition>& type);
};

ENUM_NAMES(LevelDefinition::Availability, Available, ComingSoon, NotAvailable);
ENUM_NAMES(LevelDefinition::ScoringContribution, AlwaysCount, PostiveContribution, Ignore);
ENUM_NAMES(LevelDefinition::UnlockCriteria, AlwaysUnlocked, Rating, Hierarchy, HierarchyAndRating);
ENUM_NAMES(LevelDefinition::RatingUnlockCriteria, Average, PreRequisiteLevel);
ENUM_NAMES(LevelDefinition::HierarchyUnlockCriteria, ParentLevelCompleted,
           PreRequisteLevelCompleted);
ENUM_NAMES(LevelDefinition::AllowAds, Always, OnReplay, Never);

}  // namespace game
