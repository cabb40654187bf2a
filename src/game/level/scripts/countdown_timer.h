#pragma once

// Counts down from a start time over the level's play time, for the HUD's countdown label, and
// once it has run out sends a message to a target in every frame until it is switched off.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace game {

class CountdownTimer : public engine::Component {
 public:
  float countdownStartTime = 0;  ///< Seconds of play.
  float currentTime = 0;         ///< Seconds left; negative once run out.
  bool sendMessageOnFinish = false;
  engine::Ref<engine::SceneObject> messageTarget;
  std::string message;

  static void Describe(engine::Type<CountdownTimer>& type);

 protected:
  void Update() override;
};

}  // namespace game
