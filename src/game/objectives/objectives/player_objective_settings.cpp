/*
 * Describes an objective's authored settings to the engine's type system. One chain of calls ties
 * a text key to each member, in the order the header declares them, and the macro at the end
 * registers the type.
 */
#include "game/objectives/objectives/player_objective_settings.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/record.h"

namespace game {

void PlayerObjectiveSettings::Describe(engine::Type<PlayerObjectiveSettings>& type) {
  using S = PlayerObjectiveSettings;
  // Key and member pointer are independent: renaming a member breaks the build here, while a
  // changed key still compiles but no longer matches anything stored under the old one. The third
  // text only states a unit or range; this function neither checks nor clamps values.
  type.Field("mandatory", &S::mandatory)
      .Field("countable", &S::countable)
      .Field("isMissionCritical", &S::isMissionCritical)
      .Field("startPriority", &S::startPriority, "smaller comes first")
      .Field("cargoShipObjective", &S::cargoShipObjective)
      .Field("objectiveTargetIsOnCargoShip", &S::objectiveTargetIsOnCargoShip)
      .Field("cargoShipNumber", &S::cargoShipNumber, "index into the mission's ships")
      .Field("objectiveTargetNameOnShip", &S::objectiveTargetNameOnShip)
      .Field("objectiveTargetIsOnPlayerVehicle", &S::objectiveTargetIsOnPlayerVehicle)
      .Field("displayName", &S::displayName)
      .Field("displayFailText", &S::displayFailText)
      .Field("displayInHeaderWidget", &S::displayInHeaderWidget)
      .Field("name", &S::name)
      .Field("displaySetting", &S::displaySetting)
      .Field("displayFormat", &S::displayFormat)
      .Field("startTrigger", &S::startTrigger)
      .Field("targetRelationship", &S::targetRelationship)
      .Field("delayBetweenTargetSwitching", &S::delayBetweenTargetSwitching, "game seconds")
      .Field("controlRelationship", &S::controlRelationship)
      .Field("noObjectiveTargetsEqualsFail", &S::noObjectiveTargetsEqualsFail)
      .Field("completionBehaviour", &S::completionBehaviour)
      .Field("allowMultipleAttempts", &S::allowMultipleAttempts)
      .Field("abortResets", &S::abortResets)
      .Field("successCriteria", &S::successCriteria)
      .Field("successThreshold", &S::successThreshold, "0..1")
      .Field("category", &S::category)
      .Field("scoreContributionWeight", &S::scoreContributionWeight)
      .Field("scoreRatingCalculation", &S::scoreRatingCalculation)
      .Field("progressCalculation", &S::progressCalculation);
}
// An objective holds its settings by value, so they are registered as a record and not as a
// component.
REGISTER_RECORD(PlayerObjectiveSettings);

}  // namespace game
