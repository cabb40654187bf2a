#pragma once

// Watches how far the player flies from the lead ship that a HUD indicator points at, and
// keeps the message and colour that belong beside that indicator: "Follow Me" at a good
// distance, a warning when too close or falling behind, and beyond the disqualification
// distance a countdown, written into its label, that fails the level when the time is up.

#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/level/tutorial/follow_me_checker.h"

namespace engine {
class UILabel;
}

namespace game {

class LevelObjectIndicator;

class FollowMeCheckerIndicatorBased : public engine::Component {
 public:
  using State = FollowMeState;

  float disqualificationThreshold = 0;  ///< Units from the lead.
  float tooFarAwayThreshold = 0;
  float tooCloseThreshold = 0;
  float timeToDisqualifation = 0;  ///< Game seconds beyond the last distance before failing.
  float timeRemaingToDisqualifation = 0;
  float distanceToPlayer = 0;
  State state = State::TooClose;  ///< The band's zero: a start too close shows nothing.
  engine::Ref<engine::UILabel> uiLabelForTextOutput;  ///< Written by the countdown.
  std::string labelText;                              ///< The current band's message.
  engine::Color labelColour = engine::Color::white;   ///< The current band's colour.
  engine::Color criticalColour{0.757f, 0.153f, 0.176f, 1};
  engine::Color warningColour{1, 0.761f, 0.2f, 1};
  engine::Color defaultColour = engine::Color::white;  ///< The label's own, taken when created.

  static void Describe(engine::Type<FollowMeCheckerIndicatorBased>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Show(std::string text, engine::Color colour);
  std::string DisqualificationText() const;

  State _previousState = State::TooClose;
  engine::Ref<LevelObjectIndicator> _levelObjectIndicator;
};

}  // namespace game
