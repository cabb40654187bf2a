#pragma once

// The level's title at the start of play: its name and a line on what it asks, in the upper
// middle of the screen for a few seconds of game time, then faded out, so that a player who came
// in from the last level's result knows where it now flies. It comes up each time a level is
// started, a retry too, and goes at once when the in-game screen is left.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class UIPanel;
}

namespace game {

class LevelManager;

class LevelTitleCard : public engine::Component {
 public:
  engine::Ref<engine::UIPanel> card;  ///< The panel that holds the title's labels.
  float holdSeconds = 4;              ///< Game seconds at full strength.
  float fadeSeconds = 1;              ///< Game seconds of the fade-out after that.

  /// The card's strength `seconds` after it came up: 1, then down to 0 over the fade.
  float AlphaAt(float seconds) const;

  static void Describe(engine::Type<LevelTitleCard>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void SetCardAlpha(float alpha);

  engine::Ref<LevelManager> titled_;  // the level whose start the card has shown
  float shownSeconds_ = 0;
  bool showing_ = false;
};

}  // namespace game
