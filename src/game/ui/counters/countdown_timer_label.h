#pragma once

// Shows a scripted countdown of the level as minutes and seconds; the timer is found by the name
// of its object when the label is shown.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class CountdownTimer;

class CountdownTimerLabel : public engine::Component {
 public:
  std::string nameOfGameObjectWithTimer;  ///< The object that carries the `CountdownTimer`.
  float currentTime = 0;                  ///< Seconds shown last.

  static void Describe(engine::Type<CountdownTimerLabel>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::Ref<CountdownTimer> countdownTimer_;
};

}  // namespace game
