#pragma once

// A countdown on a label: 10, 9, ... 1 by default, one a second, then gone when asked.

#include "engine/scene/component.h"

namespace game {

class CounterText : public engine::Component {
 public:
  int startCount = 10;
  int endCount = 1;
  float startDelay = 1;     ///< Game seconds before the first step.
  float countInterval = 1;  ///< Game seconds between steps.
  bool hideTextAfterFinish = false;
  int currentCount = 0;

  void UpdateCount();
  void Hide();

  static void Describe(engine::Type<CounterText>& type);

 protected:
  void OnEnable() override;

 private:
  void ShowCount();
};

}  // namespace game
