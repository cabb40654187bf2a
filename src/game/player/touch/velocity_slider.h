#pragma once

// A HUD slider that sets the helicopter's forward speed, and shows it after every change of
// the controls.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class UISlider;
}

namespace game {

class VelocitySlider : public engine::Component {
 public:
  bool componentIsReady = false;
  bool dependeciesAreReady = false;
  int UpdateCounter = 0;
  engine::Ref<engine::UISlider> _theSlider;
  bool _controlManagerUpdated = false;

  /// Shows the current controller's forward-speed input.
  void GetUIContent();
  void OnSliderChange();

  static void Describe(engine::Type<VelocitySlider>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void OnControlManagerUpdated();
  void OnSliderChanged(float) { OnSliderChange(); }
  engine::Routine WaitForDependencies();
};

}  // namespace game
