#pragma once

// The control pane's button that turns the aim's up and down over for the controls in use.

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace game {

class ControllerInvertToggle : public engine::Component {
 public:
  bool componentIsReady = false;
  bool dependeciesAreReady = false;

  void OnClick();
  void ReadContent();

  static void Describe(engine::Type<ControllerInvertToggle>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  engine::Routine WaitForTheGame();

  bool _inverted = false;
};

}  // namespace game
