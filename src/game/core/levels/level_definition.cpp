/*
 * Binds the members of a catalogue entry to field names for the engine's type description and
 * registers the struct as a record. It holds no level logic; lookups and unlocking data are read
 * straight from the members.
 */
#include "game/core/levels/level_definition.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/record.h"

namespace game {

void LevelDefinition::Describe(engine::Type<LevelDefinition>& type) {
  using L = LevelDefinition;
  // Each string is a field name separate from the C++ member beside it, so renaming a member
  // leaves the described name as it was. A member added to the struct is not described until it
  // gets a line here.
  type.Field("name", &L::name, "reported to analytics with level results")
      .Field("suggestedCompletionOrder", &L::suggestedCompletionOrder,
             "place in the suggested order; negative: outside it")
      .Field("levelID", &L::levelID)
      .Field("availability", &L::availability)
      .Field("scoringContribution", &L::scoringContribution)
      .Field("assetBundleName", &L::assetBundleName)
      .Field("sceneFileName", &L::sceneFileName)
      .Field("prerequisiteLevelID", &L::prerequisiteLevelID)
      .Field("requiredRating", &L::requiredRating, "stars to unlock; 0 or less: 0.5")
      .Field("unlockingCriteria", &L::unlockingCriteria)
      .Field("ratingUnlockCriteria", &L::ratingUnlockCriteria)
      .Field("hierarchyUnlockCriteria", &L::hierarchyUnlockCriteria)
      .Field("parentLevelID", &L::parentLevelID)
      .Field("previousLevelID", &L::previousLevelID)
      .Field("nextLevelID", &L::nextLevelID)
      .Field("allowAds", &L::allowAds)
      .Field("adType", &L::adType);
}
REGISTER_RECORD(LevelDefinition);

}  // namespace game
