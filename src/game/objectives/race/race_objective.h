#pragma once

// The objective around a race: it reports the race's progress and, when the race starts,
// aborts a competing return-to-ship objective.

#include <string>

#include "engine/scene/ref.h"
#include "game/objectives/objectives/player_objective.h"

namespace engine {
class UILabel;
}

namespace game {

class InstantiateIngameText;
class RaceObjectiveTarget;

class RaceObjective : public PlayerObjective {
 public:
  std::string counterText;                             ///< Kept for authoring.
  engine::Ref<engine::SceneObject> raceCounterPrefab;  ///< Kept for authoring.
  std::string disqualificationCounterSound;            ///< Kept for authoring.
  std::string normalCounterSound;                      ///< Kept for authoring.
  engine::Ref<PlayerObjective> startRaceObjective;     ///< Started again by `DelayedReset`.
  engine::Ref<PlayerObjective> returnToShipObjective;  ///< Aborted when the race starts.
  engine::Ref<engine::SceneObject> referenceToTextObject;
  engine::Ref<engine::UILabel> _uiLabel;
  engine::Ref<RaceObjectiveTarget> _raceObjectiveTarget;
  engine::Ref<InstantiateIngameText> _instantiateIngameTextComponent;
  std::string _disqualificationTextTemp;
  int _previousCount = 0;
  bool _cleanedUp = false;

  void RaceStarted(PlayerObjectiveTarget* sender);
  void OnRaceIsOver(PlayerObjectiveTarget*) {}
  /// Whole seconds, ":" and hundredths, both without leading zeros: 12.05 s is "12:5".
  static std::string ConvertTimeToDisplay(float time);

  static void Describe(engine::Type<RaceObjective>& type);

 protected:
  void Update() override;
  void CustomInitialization() override;

 private:
  engine::Routine DelayedReset();
};

}  // namespace game
