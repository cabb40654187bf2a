#pragma once

// The HUD's game score: six zero-padded digits that count up towards the latest score, a few
// points a frame, with a tick for every step.

#include <string>

#include "engine/scene/component.h"

namespace game {

class ScoreCounter : public engine::Component {
 public:
  bool debug = false;          ///< Write what it does to the log.
  int countingSpeed = 1;       ///< Points added to the shown score per frame.
  std::string countSoundName;  ///< Audio item played at every counting step.

  int newScore() const { return newScore_; }

  void OnPlayerScoreUpdated(int newScore);

  static void Describe(engine::Type<ScoreCounter>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Show(int score);

  int newScore_ = 0;
  int currentDisplayScore_ = 0;
};

}  // namespace game
