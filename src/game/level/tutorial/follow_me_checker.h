#pragma once

// Watches how far the player flies from the lead ship in the flight school. Too close or too
// far away, it puts up a text; beyond the disqualification distance it counts down, showing the
// seconds left, and fails the level when the time is up. Back at a good distance the text goes.
//
//   d < tooClose: TooClose | d < tooFarAway: GoodDistance | d < disqualification: TooFarAway |
//   beyond: DisqualificationInProgress

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "game/core/text/text_database_data.h"

namespace engine {
class UILabel;
}

namespace game {

class InstantiateIngameText;

enum class FollowMeState {
  TooClose = 0,
  GoodDistance = 1,
  TooFarAway = 2,
  DisqualificationInProgress = 3
};
ENUM_NAMES(FollowMeState, TooClose, GoodDistance, TooFarAway, DisqualificationInProgress);

/// The band of a distance between the lead and the player.
FollowMeState FollowMeBand(float distance, float tooClose, float tooFarAway,
                           float disqualification);

class FollowMeChecker : public engine::Component {
 public:
  using State = FollowMeState;

  bool displayTextForTooClose = false;
  bool displayTextForTooFarAway = false;
  bool displayTextForDisqualificationInProgress = false;
  float disqualificationThreshold = 0;  ///< Units from the lead.
  float tooFarAwayThreshold = 0;
  float tooCloseThreshold = 0;
  float timeToDisqualifation = 0;  ///< Game seconds beyond the last distance before failing.
  float timeRemaingToDisqualifation = 0;
  float distanceToPlayer = 0;
  engine::Ref<engine::SceneObject> followMeUnit;
  /// The rows of the too-close and too-far texts in the player's language; without one, the
  /// built-in words.
  TextDatabaseData tooCloseText;
  TextDatabaseData tooFarAwayText;
  State state = State::TooClose;  ///< The band's zero: a start too close shows nothing.

  static void Describe(engine::Type<FollowMeChecker>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ShowText(std::string text);
  void HideText();
  void ResetCountdown();
  void CountdownStep();
  std::string DisqualificationText() const;

  State _previousState = State::TooClose;
  engine::Ref<engine::SceneObject> _indicatorGameObject;
  engine::Ref<engine::UILabel> _uiLabel;
  std::string _labelText;
  engine::Ref<InstantiateIngameText> _instantiateIngameTextComponent;
};

}  // namespace game
