#pragma once

// A short-lived points text that floats over the world point where the points were earned,
// fading with its colour tween and returned to the UI element pool a second after it.

#include <string>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace game {

class ScoreBeaconScript : public engine::Component {
 public:
  bool displayBonusMultiplier = false;  ///< Put the score multiplier before the text: "3 x +100".

  float lifeSpan() const { return lifeSpan_; }

  static void Describe(engine::Type<ScoreBeaconScript>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Place();

  glm::vec3 spawnpoint_{0};
  float lifeSpan_ = 0;  ///< Game seconds left.
  std::string text_;    ///< The label's authored text.
  int bonusmultiplier_ = 1;
};

}  // namespace game
