#pragma once

// An objective to stay inside an area. Each time the player strays it becomes the most urgent
// objective and shows a countdown, ticking with a sound each whole second; it rates 1 when the
// player never strayed, 0.5 after one slip and 0.25 after more.

#include <string>

#include "engine/scene/ref.h"
#include "game/core/text/text_database_data.h"
#include "game/objectives/objectives/player_objective.h"

namespace engine {
class UILabel;
}

namespace game {

class InstantiateIngameText;
class StayInAreaObjectiveTarget;

class StayInAreaObjective : public PlayerObjective {
 public:
  std::string disqualificationText;  ///< Shown above the count; replaced by the localised text.
  TextDatabaseData localizedDisqualifationText;
  engine::Ref<engine::SceneObject> disqualificatinTextPrefab;  ///< Kept for authoring; unused.
  std::string disqualificationCounterSound;                    ///< Audio item per whole second.
  engine::Ref<engine::SceneObject> referenceToDisqualificationText;  ///< The countdown shown.
  engine::Ref<engine::UILabel> _uiLabel;
  engine::Ref<StayInAreaObjectiveTarget> _stayInAreaObjectiveTarget;
  engine::Ref<InstantiateIngameText> _instantiateIngameTextComponent;
  std::string _disqualificationTextTemp;
  int _previousCount = 0;
  bool _cleanedUp = false;

  static void Describe(engine::Type<StayInAreaObjective>& type);

 protected:
  void Update() override;
  void CustomInitialization() override;
  void UpdateCustomScoreRating() override;

 private:
  void RemoveCountdown();
  void ShowCountdown();
};

}  // namespace game
