#pragma once

// The result of one player objective at the end of a mission, as the result screen lists it and
// the level's score record keeps it. Member names and their order are part of the save format.

#include <string>

#include "engine/scene/type.h"
#include "game/level/triggers/objective_state.h"
#include "game/objectives/objectives/player_objective_settings.h"

namespace game {

struct PlayerObjectiveRecord {
  std::string name;
  std::string id;
  bool success = false;
  float executionQuality = 0;  ///< 0..1.
  float progress = 0;          ///< 0..1.
  float completionTime = 0;    ///< Seconds.
  ObjectiveState objectiveState = ObjectiveState::NotStarted;
  bool countable = false;
  PlayerObjectiveSettings::DisplaySetting displaySetting =
      PlayerObjectiveSettings::DisplaySetting::PrimaryObjectvies;
  PlayerObjectiveSettings::DisplayFormat displayFormat =
      PlayerObjectiveSettings::DisplayFormat::Boolean;
  PlayerObjectiveSettings::SuccessCriteria succesCriteria =
      PlayerObjectiveSettings::SuccessCriteria::State;
  int numberOfPursuersThatCameNear = 0;
  int numberOfPursuersThatDocked = 0;
  int numberOfPursuersThatCompletedTheirMission = 0;
  int numberOfPursuersAssignedToTarget = 0;

  static void Describe(engine::Type<PlayerObjectiveRecord>& type);
};

}  // namespace game
