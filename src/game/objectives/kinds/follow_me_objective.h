#pragma once

// The objective of following a lead ship. While the player lingers beyond the disqualification
// distance it shows a countdown text, a start line and then the counts 10 down to 2, each for
// an eleventh of the countdown; its progress is the lead ship's, and its quality the target's.

#include <string>

#include "engine/scene/ref.h"
#include "game/core/text/text_database_data.h"
#include "game/objectives/objectives/player_objective.h"

namespace engine {
class UILabel;
}

namespace game {

class FollowMeObjectiveTarget;
class InstantiateIngameText;

class FollowMeObjective : public PlayerObjective {
 public:
  TextDatabaseData localizedStartDisqualificationText;
  TextDatabaseData localizedDisqualificationText;  ///< Its first line heads every count.
  std::string inProgressSound;                     ///< Voice entry of every count.
  engine::Ref<engine::SceneObject> disqualificatinTextPrefab;  ///< Kept for authoring; unused.
  engine::Ref<engine::SceneObject> referenceToDisqualificationText;  ///< The countdown shown.
  engine::Ref<engine::UILabel> m_uiLabel;
  engine::Ref<FollowMeObjectiveTarget> m_followMeObjectiveTarget;
  engine::Ref<InstantiateIngameText> m_instantiateIngameTextComponent;
  int m_previousCount = 0;

  static void Describe(engine::Type<FollowMeObjective>& type);

 protected:
  void Update() override;
  void CustomInitialization() override;
  void UpdateCustomScoreRating() override;
};

}  // namespace game
