#pragma once

// Watches how far the player flies from the lead ship in the flight school. Too close or too
// far away, it puts up a text; beyond the disqualification distance it counts down, showing the
// seconds left, and fails the level when the time is up. Back at a good distance the text goes.
// Only one text shows at a time: when a radio line or a more urgent text takes its place, the
// warning comes back once the screen is free of them, for as long as its band lasts.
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

class IngameText;
class InstantiateIngameText;

enum class FollowMeState {
  TooClose = 0,
  GoodDistance = 1,
  TooFarAway = 2,
  DisqualificationInProgress = 3
};
ENUM_NAMES(FollowMeState, TooClose, GoodDistance, TooFarAway, DisqualificationInProgress);

/// The band of a distance between the lead and the player.
inline FollowMeState FollowMeBand(float distance, float tooClose, float tooFarAway,
                                  float disqualification) {
  if (distance < tooClose) return FollowMeState::TooClose;
  if (distance < tooFarAway) return FollowMeState::GoodDistance;
  if (distance < disqualification) return FollowMeState::TooFarAway;
  return FollowMeState::DisqualificationInProgress;
}

/// How far inside a good distance, as a part of the threshold crossed, the player must come
/// back before a warning that is shown gives way to "good distance" again.
inline constexpr float kFollowMeSteadyMargin = 0.15f;

/// The band to show, given the one shown now and the band the distance is in: the latter,
/// except that a warning of too close or too far stays until the player is clearly back at a
/// good distance, so that words and colours do not flip back and forth while the distance
/// wavers about a threshold. The countdown band is taken and left at once, as it decides the
/// lesson.
inline FollowMeState SteadyFollowMeBand(FollowMeState shown, FollowMeState measured, float distance,
                                        float tooClose, float tooFarAway) {
  if (measured != FollowMeState::GoodDistance) return measured;
  if (shown == FollowMeState::TooFarAway && distance >= tooFarAway * (1 - kFollowMeSteadyMargin))
    return shown;
  if (shown == FollowMeState::TooClose && distance < tooClose * (1 + kFollowMeSteadyMargin))
    return shown;
  return measured;
}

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
  /// Whether the text element put up is still this checker's and on the screen.
  bool TextStillShown() const;
  /// Puts the band's text up again when another took its place and the screen is free for it.
  void ShowAgainIfDisplaced(bool displayed);
  void ResetCountdown();
  void CountdownStep();
  std::string DisqualificationText() const;

  State _previousState = State::TooClose;
  engine::Ref<engine::SceneObject> _indicatorGameObject;
  engine::Ref<engine::UILabel> _uiLabel;
  engine::Ref<IngameText> _shownText;
  int _shownUse = -1;  ///< The shown text's use of its pooled object.
  std::string _labelText;
  engine::Ref<InstantiateIngameText> _instantiateIngameTextComponent;
};

}  // namespace game
