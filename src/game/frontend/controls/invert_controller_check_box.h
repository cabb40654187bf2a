#pragma once

// A check box of the control pane for the aim's inversion of the controls in use.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class UIToggle;
}

namespace game {

class InvertControllerCheckBox : public engine::Component {
 public:
  bool componentIsReady = false;
  bool dependeciesAreReady = false;

  void ReadContent();

  static void Describe(engine::Type<InvertControllerCheckBox>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  engine::Routine WaitForTheGame();
  void ControlsUpdated();
  void Toggled(bool value);

  engine::Ref<engine::UIToggle> toggle_;
};

}  // namespace game
