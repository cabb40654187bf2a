#pragma once

// The points earned for a kill, floating over the place of the kill and fading with its colour
// tween; it goes back to the UI element pool a second after the fade.

#include <glm/glm.hpp>

#include "game/ui/indicators/game_play_event_indicator.h"

namespace game {

class ScoringIndicator : public GamePlayEventIndicator {
 public:
  int baseScoreValue = 0;
  bool displayBonusMultiplier = false;  ///< "3 x 250" instead of "250".
  glm::vec3 worldSpacePosition{0};      ///< The point it floats over.

  float lifeSpan() const { return lifeSpan_; }
  /// The kill's points and the multiplier that the score was given them with: the multiplier
  /// rises with the kill itself, so it is taken then and not when the text is written.
  void SetScore(int score, int multiplier = 1) {
    baseScoreValue = score;
    multiplier_ = multiplier;
  }
  int multiplier() const { return multiplier_; }

  static void Describe(engine::Type<ScoringIndicator>& type);

 protected:
  void Start() override;
  void Update() override;

 private:
  float lifeSpan_ = 0;  ///< Game seconds left.
  bool textWritten_ = false;
  int multiplier_ = 1;
};

}  // namespace game
